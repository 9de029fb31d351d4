#pragma once
// The program's assertions: conditions the code relies on and that only a
// fault of the program can break (never a bad file or a wrong value typed,
// which get a message). The test build checks them (ZEM_ASSERTIONS, with the
// standard library's own assertions); the program does not evaluate them.
//
//   ZEM_ASSERT(rang <= nombre);
//   ZEM_ASSERT_MSG(Xi::VerifierInvariants(h).empty(), "store of the teachers");

namespace zem::Assertion {

// Writes the failed condition and where it is to the standard error, then
// aborts (the sanitisers print the stack).
[[noreturn]] void Echec(const char* condition, const char* message, const char* fichier, int ligne);

}  // namespace zem::Assertion

#ifdef ZEM_ASSERTIONS
#define ZEM_ASSERT_MSG(condition, message) \
  ((condition) ? static_cast<void>(0)      \
               : ::zem::Assertion::Echec(#condition, (message), __FILE__, __LINE__))
#else
#define ZEM_ASSERT_MSG(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
#define ZEM_ASSERT(condition) ZEM_ASSERT_MSG(condition, "")
