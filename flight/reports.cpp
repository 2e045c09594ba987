/*
 * Defines the French report texts that flight.h declares extern. The include matters: a const
 * pointer at namespace scope has internal linkage by default, so without the earlier extern
 * declaration other files could not link to these definitions.
 */
#include "flight/flight.h"

namespace flight::reports {

const char* const kCrash =
    "   Dommages irréparables constatés... Retour impossible... C'est un crash...";
const char* const kHeavyDamage = "   Gros dégâts constatés. Le retour s'avère problématique...";
const char* const kSuccess =
    "   Alunissage réussi! Tout les paramètres sont a peu près nominaux. Roger...";
const char* const kRescue =
    "   Vous êtes sauvé: le module de commande est sur le point de vous recueillir...";
const char* const kTakeoffCrash =
    "   Dommages irréparables constatés... Même si vous ne pouvez probablement plus lire ce "
    "message...";
const char* const kTakeoffDamage = "   Gros dégâts constatés. Il va falloir beaucoup marcher...";
const char* const kBackAlready = "   Déjà de retour?";

}  // namespace flight::reports
