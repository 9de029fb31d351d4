#pragma once
// A registry of forms, each known by the address of the variable that holds
// it, whose release is deferred: a form released with LibererFiche stays alive
// until the next CreerFiche, which destroys every form marked for release
// first (a form may so release itself from one of its own handlers).

#include <utility>

namespace zem::VclProtocole {

namespace Detail {
// The variable of a form, with how to tell whether it holds a form and how
// to destroy that form and clear the variable.
struct TVariableFiche {
  void* Adresse;
  bool (*Occupee)(void* adresse);
  void (*Detruire)(void* adresse);
};
void Noter(const TVariableFiche& variable);
bool Liberer(const TVariableFiche& variable);

template <class F>
TVariableFiche Variable(F*& reference) {
  return {&reference, [](void* a) { return *static_cast<F**>(a) != nullptr; },
          [](void* a) {
            F*& r = *static_cast<F**>(a);
            delete r;
            r = nullptr;
          }};
}
}  // namespace Detail

// Destroys every form marked for release, from the last marked to the first,
// clearing each variable, then forgets the marks.
void DetruireFichesMarquees();

// Destroys the marked forms, creates a form of class F (with the arguments
// given) into the variable, and records the variable among the created forms.
template <class F, class... A>
void CreerFiche(F*& reference, A&&... arguments) {
  DetruireFichesMarquees();
  reference = new F(std::forward<A>(arguments)...);
  Detail::Noter(Detail::Variable(reference));
}

// Takes the variable off the created forms and marks its form for release;
// false when the variable is not among the created forms.
template <class F>
bool LibererFiche(F*& reference) {
  return Detail::Liberer(Detail::Variable(reference));
}

// Start and end of the unit (the lists are emptied; forms still marked are left).
void Initialiser();
void Finaliser();

}  // namespace zem::VclProtocole
