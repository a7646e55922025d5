// espeak-ng starts once a process: the tests of one program share it.
#pragma once

#include "pronunciation/french_phonemizer.h"

namespace flexin::test {

inline FrenchPhonemizer& SharedPhonemizer() {
    static FrenchPhonemizer phonemizer;
    return phonemizer;
}

}  // namespace flexin::test
