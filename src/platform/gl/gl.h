#pragma once
// The one include for OpenGL ES 3.0. Nothing later than 3.0 is used, so that a phone could run the game.

#include <GLES3/gl3.h>

#include <string>

namespace vc::gl {

// Logs and returns false when GL has recorded an error since the last check.
bool CheckError(const char* where);
// Compiles and links a program from ES 3.0 sources ("#version 300 es" is added); 0 on failure, logged.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, const char* name);

}  // namespace vc::gl
