#pragma once
// What a world can be ordered to work on, by build order code: the words the world view, the
// build window and the industrial report use, and the build points a project needs.

namespace corvane {

struct BuildProject {
    int code;
    const char* text;
    int points;  // build points the project needs; 0 when it is not paid in build points
};

// Codes 1-15, 20-22, 30, 40, 50 and 60; nullptr for any other code.
const BuildProject* FindBuildProject(int code);

}  // namespace corvane
