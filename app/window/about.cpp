/*
 * Builds the About page's text, one list entry per line, with empty entries as the blank lines
 * between groups.
 */
#include "app/window/about.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "ambient/weblink.h"

#if JOX_SOFT_EXTENDED
#include <boost/version.hpp>
#endif

QStringList aboutLines() {
    // A free function has no tr() of its own, so the texts are looked up under the context
    // "About".
    const auto tr = [](const char* text) { return QCoreApplication::translate("About", text); };
    // qVersion() is the Qt loaded at run time and QT_VERSION_STR the one compiled against, so the
    // two can differ.
    QStringList lines{
        tr("JOX %1, un jeu d'alunissage").arg(QStringLiteral(JOX_VERSION)),
        tr("Licence MIT"),
        QString::fromLatin1(ambient::kMakerAddress),
        QString(),
        tr("Qt %1 (construit avec %2)")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
    };
#if JOX_SOFT_EXTENDED
    // The flight's extended precision comes from Boost where there is no x87 unit.
    lines << tr("Boost.Multiprecision %1.%2")
                 .arg(BOOST_VERSION / 100000)
                 .arg(BOOST_VERSION / 100 % 1000);
#endif
    lines << QString() << tr("Une touche ou un clic ferme cette page.");
    return lines;
}
