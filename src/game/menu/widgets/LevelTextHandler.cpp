/*
 * Shows the player level on start and again whenever `OnLevelUpgrade` is raised. Both paths go
 * through `Show`, which puts `_textStart` in front of the number, so any space between them
 * belongs in that field.
 */
#include "engine/ui/Label.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Shows the player level.
class LevelTextHandler : public Component {
public:
    static void Describe(Type<LevelTextHandler>& type) {
        type.Field("_text", &LevelTextHandler::_text);
        type.Field("_textStart", &LevelTextHandler::_textStart);
    }

private:
    void WhenStarted() override {
        Show(PlayerStatsHandler::Instance->GetLevel());
        Listen(PlayerStatsHandler::Instance->OnLevelUpgrade, &LevelTextHandler::Show);
    }

    void Show(int level) { _text->SetText(Concat(_textStart, level)); }

    Ref<Label> _text;
    std::string _textStart;
};

REGISTER_COMPONENT(LevelTextHandler);

}  // namespace flushpoint
