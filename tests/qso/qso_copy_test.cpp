#include "qso_fixture.h"
