#pragma once
// The buttons of built commands: shown unless the installation hides their commands
// (COMMANDS/hide of vorun.ini, common/hidden_commands.h).

class CWnd;

// Shows the button, or hides it when its caption is named hidden.
void ShowCommandButton(CWnd& button);
