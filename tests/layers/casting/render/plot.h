// Known cases for the const_cast check of the render layer: never compiled.
#pragma once

struct Plot {
    Module1& model() const { return const_cast<Module1&>(m); }
    const Module1& m;
};
