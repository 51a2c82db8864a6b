#pragma once

#include <QCoreApplication>

namespace tonewick::keying {

/// @brief What the key adapters say when an input cannot be opened, in the language of the
/// run (made on the adapters' thread; the catalogues are read-only once loaded).
class KeyingWords {
    Q_DECLARE_TR_FUNCTIONS(Keying)
};

} // namespace tonewick::keying
