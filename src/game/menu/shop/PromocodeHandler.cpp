/*
 * Checks a typed code against a configured list and hands out what the matching entry promises:
 * chips, a skin or both. The preferences hold a mark for each code, 0 for unused and 1 for
 * redeemed, and that mark is what limits a code to one use. Whatever the outcome, the field is
 * emptied and the shop list rebuilt.
 */
#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Utf8.h"
#include "game/menu/shop/PromocodeCanvasHandler.h"
#include "game/menu/shop/ShopUiHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

struct Promocode {
    static void Describe(Type<Promocode>& type) {
        type.Field("Key", &Promocode::Key);
        type.Field("Description", &Promocode::Description);
        type.Field("OpenSkin", &Promocode::OpenSkin);
        type.Field("SkinId", &Promocode::SkinId);
        type.Field("GiveChips", &Promocode::GiveChips);
        type.Field("ChipsAmount", &Promocode::ChipsAmount);
    }

    /// Letters match in either case, in every alphabet the game speaks.
    bool Matches(const std::string& typed) const { return EqualIgnoringCase(Key, typed); }

    std::string Key;
    LocalizedText Description;
    // SkinId counts only if this is set, and ChipsAmount only if GiveChips is. An entry may set
    // both.
    bool OpenSkin = false;
    std::string SkinId;
    bool GiveChips = false;
    int ChipsAmount = 0;
};

/// Redeems typed codes, each once for good.
class PromocodeHandler : public Component {
public:
    static void Describe(Type<PromocodeHandler>& type) {
        type.Field("_inputField", &PromocodeHandler::_inputField);
        type.Field("_shopUIHandler", &PromocodeHandler::_shopUIHandler);
        type.Field("_promocodeCanvas", &PromocodeHandler::_promocodeCanvas);
        type.Field("_promocodes", &PromocodeHandler::_promocodes);
        type.Method("CheckPromo", &PromocodeHandler::CheckPromo);
    }

private:
    void WhenStarted() override {
        for (const Promocode& code : _promocodes) GetPreferences().SetDefault(_keyStart + code.Key, 0);
    }

    void CheckPromo() {
        const auto found = std::ranges::find_if(_promocodes, [this](const Promocode& code) {
            // Used codes are passed over inside the search, so it goes on to later entries that
            // may match as well.
            return code.Matches(_inputField->Text()) && GetPreferences().GetInt(_keyStart + code.Key) != 1;
        });
        // Unknown and used codes end the same way, with an emptied field and no pop-up.
        if (found != _promocodes.end()) Redeem(*found);
        _inputField->SetText("");
        // A skin just given must leave the list of heroes for sale.
        _shopUIHandler->UpdateUI();
    }

    void Redeem(const Promocode& code) {
        // Checked before anything is given: a code with an unknown skin pays no chips either, and
        // stays unredeemed.
        if (code.OpenSkin && !SkinsHandler::Instance->GetSkin(code.SkinId)) {
            return Log::Error(Concat("The promo code ", code.Key, " names the unknown skin \"", code.SkinId, "\""));
        }
        if (code.GiveChips) PlayerWallet::Instance->Add(code.ChipsAmount);
        if (code.OpenSkin) SkinsHandler::Instance->BuyInstant(code.SkinId);
        GetPreferences().Set(_keyStart + code.Key, 1);
        Instantiate(_promocodeCanvas)->Initialize(code.Description);
    }

    Ref<TextField> _inputField;
    Ref<ShopUiHandler> _shopUIHandler;
    Prefab<PromocodeCanvasHandler> _promocodeCanvas;
    std::vector<Promocode> _promocodes;
    // Put before each code's key to name its stored mark. Changing this or a code's key loses the
    // mark, and the code can be redeemed again.
    std::string _keyStart = "PromoKey";
};

REGISTER_COMPONENT(PromocodeHandler);

}  // namespace flushpoint
