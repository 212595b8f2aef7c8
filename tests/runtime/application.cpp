// The suite makes the SQLite files its built programs open through Qt SQL, with one
// application for the whole suite.
#include "support/sql_application.h"

HANU_SQL_APPLICATION();
