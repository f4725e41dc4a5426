// Deliberately wrong: the bottom layer reaching for a widget. This must not build.
#include "platform/ui/Button.h"
