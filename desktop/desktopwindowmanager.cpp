#include "desktop/desktopwindowmanager.h"

#include "desktop/windowhints.h"

void DesktopWindowManager::guardMinimise(QWidget *window, bool minimisable)
{
    if (minimisable)
        WindowHints::comeBackWhenMinimised(window);
    else
        WindowHints::keepRestored(window);
}

void DesktopWindowManager::declareFrame(QWidget *window, bool minimisable)
{
    WindowHints::apply(window, minimisable);
}
