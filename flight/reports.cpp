#include "flight/flight.h"

// The reports are the texts a translation starts from: Qt's lupdate finds them under this
// marker, which the rules, free of Qt, define as the text itself.
#define QT_TRANSLATE_NOOP(context, text) text

namespace flight::reports {

const char* const kCrash = QT_TRANSLATE_NOOP(
    "Report", "   Dommages irréparables constatés... Retour impossible... C'est un crash...");
const char* const kHeavyDamage =
    QT_TRANSLATE_NOOP("Report", "   Gros dégâts constatés. Le retour s'avère problématique...");
const char* const kSuccess = QT_TRANSLATE_NOOP(
    "Report", "   Alunissage réussi! Tout les paramètres sont a peu près nominaux. Roger...");
const char* const kRescue = QT_TRANSLATE_NOOP(
    "Report", "   Vous êtes sauvé: le module de commande est sur le point de vous recueillir...");
const char* const kTakeoffCrash = QT_TRANSLATE_NOOP(
    "Report",
    "   Dommages irréparables constatés... Même si vous ne pouvez probablement plus lire ce "
    "message...");
const char* const kTakeoffDamage =
    QT_TRANSLATE_NOOP("Report", "   Gros dégâts constatés. Il va falloir beaucoup marcher...");
const char* const kBackAlready = QT_TRANSLATE_NOOP("Report", "   Déjà de retour?");

}  // namespace flight::reports
