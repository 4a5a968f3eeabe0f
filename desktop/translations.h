#pragma once

class QApplication;

// Qt's own German texts, for the buttons of the message box and the printer dialog.
void installQtTranslations(QApplication &app);
