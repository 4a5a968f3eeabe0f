/*
 * Keeps the application running after the last window closes, applies the Fusion style and
 * installs font substitutions.
 */
#include "toolkit.h"

#include "fonts.h"

#include <QApplication>
#include <QStyleFactory>

void configureToolkit()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();
}
