#pragma once

#include "packages/mvc/AppBase.h"

namespace zq {

/// The app object. Each one seeds the generator; the first also runs the app initialiser.
class MyApp : public AppBase {
public:
    /// Views keep a pointer to their app, so every app object lives until the restart.
    static MyApp& create();

private:
    static void onCreate(bool isFirst);
};

} // namespace zq
