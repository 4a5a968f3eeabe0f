#include "app/startup.h"

#include "desktop/translations.h"
#include "model/toolkit.h"

#include <QApplication>

void configureApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Zeigerdiplom"));
    configureToolkit();
    installQtTranslations(app);
}

bool desktopAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
