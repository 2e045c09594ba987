#pragma once

#include <QStringList>

// What the About page says: the game and its version, its licence, the maker's web page, and
// the libraries it runs on with the versions it was built with and runs with.
QStringList aboutLines();
