#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Promises a skin for free a few levels on from when it is first seen, and grants it when next seen at that level.
class SkinUnlockAfterPassingLevelCount : public Component {
public:
    static void Describe(Type<SkinUnlockAfterPassingLevelCount>& type) {
        type.Field("_skinToBuyID", &SkinUnlockAfterPassingLevelCount::_skinToBuyID);
        type.Field("_additionalLevelsToUnlock", &SkinUnlockAfterPassingLevelCount::_additionalLevelsToUnlock);
        type.Field("_startText", &SkinUnlockAfterPassingLevelCount::_startText);
        type.Field("_endText", &SkinUnlockAfterPassingLevelCount::_endText);
        type.Field("_text", &SkinUnlockAfterPassingLevelCount::_text);
    }

private:
    void WhenCreated() override {
        _firstBootKey = "FirstBoot_" + _skinToBuyID;
        _levelToPassKey = "LevelsToUnlock_" + _skinToBuyID;
    }

    void WhenStarted() override {
        Preferences& preferences = GetPreferences();
        const int level = PlayerStatsHandler::Instance->GetLevel();
        if (!preferences.Has(_firstBootKey)) {
            preferences.Set(_levelToPassKey, SaturatingAdd(level, _additionalLevelsToUnlock));
            preferences.Set(_firstBootKey, 1);
        }
        if (level >= preferences.GetInt(_levelToPassKey)) {
            SkinsHandler::Instance->BuyInstant(_skinToBuyID);
            return Self().Destroy();
        }
        ShowText();
        Listen(GetWorld().GetLocalization().OnLanguageChanged, &SkinUnlockAfterPassingLevelCount::ShowText);
    }

    // A skin bought in the shop needs no promise: the card goes as soon as she is owned, which the plain rule
    // (grant at the level, else promise) would leave standing until that level, offering a hero already had.
    void EachFrame() override {
        if (SkinsHandler::Instance->IsSkinBought(_skinToBuyID)) Self().Destroy();
    }

    void ShowText() {
        const Localization& texts = GetWorld().GetLocalization();
        _text->SetText(
            Concat(texts.Text(_startText), " ", GetPreferences().GetInt(_levelToPassKey), " ", texts.Text(_endText)));
    }

    std::string _skinToBuyID;
    int _additionalLevelsToUnlock = 0;
    LocalizedText _startText;
    LocalizedText _endText;
    Ref<Label> _text;
    std::string _firstBootKey;
    std::string _levelToPassKey;
};

REGISTER_COMPONENT(SkinUnlockAfterPassingLevelCount);

}  // namespace flushpoint
