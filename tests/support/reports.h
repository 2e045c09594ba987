#pragma once

// The reports exactly as the player reads them, leading spaces included, written out here
// rather than taken from the game so that a changed text shows as a failure.
namespace jox_test {

inline constexpr const char* kCrash =
    "   Dommages irréparables constatés... Retour impossible... C'est un crash...";
inline constexpr const char* kHeavyDamage =
    "   Gros dégâts constatés. Le retour s'avère problématique...";
inline constexpr const char* kSuccess =
    "   Alunissage réussi! Tout les paramètres sont a peu près nominaux. Roger...";
inline constexpr const char* kRescue =
    "   Vous êtes sauvé: le module de commande est sur le point de vous recueillir...";
inline constexpr const char* kTakeoffCrash =
    "   Dommages irréparables constatés... Même si vous ne pouvez probablement plus lire ce "
    "message...";
inline constexpr const char* kTakeoffDamage =
    "   Gros dégâts constatés. Il va falloir beaucoup marcher...";
inline constexpr const char* kBackAlready = "   Déjà de retour?";

}  // namespace jox_test
