#pragma once
// The service hooks: the structures of std::function (`Services`) through
// which a unit calls what a unit above it, or a screen, gives it. A hook
// left at its default answers quietly with the least behaviour, so that an
// installation forgotten or lost would go unseen: every structure declares
// its hooks here when its unit starts, with the library that owns them and
// how each comes to be installed:
//   - by a module of the program when it starts (ZEM_CROCHET, naming the
//     modules that install it);
//   - later than the modules' start, by the program's start-up or by a
//     window while it is open (ZEM_CROCHET_TARDIF, naming the unit that
//     installs it);
//   - by nobody yet (ZEM_CROCHET_PROVISOIRE): a placeholder whose default
//     stands in, listed in docs/placeholders.md;
//   - by nobody, its default being the owner's own behaviour, which tests
//     may replace (ZEM_CROCHET_PAR_DEFAUT).
// Once its modules have started, a test program asks for the hooks still at
// their default that a started module should have installed (NonInstalles)
// and fails when there is any. The layering check (scripts/verifier-sources.py)
// reads the same declarations: every hook of a structure is declared, every
// installation by another unit is declared with its installer, and every
// installer declared installs.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zem::Crochets {

enum class TInstallation {
  Module,      // by the modules named, when they start
  Tardive,     // by the unit named, after the modules' start
  Provisoire,  // by nobody yet: its default stands in
  ParDefaut,   // by nobody: its default is its behaviour
};

struct TCrochet {
  std::string Nom;           // "WinCours::Services.AvecPrecisions"
  std::string Bibliotheque;  // the library that owns the structure
  TInstallation Installation = TInstallation::Module;
  std::vector<std::string> Installateurs;  // modules, or the unit of a late installation
  std::function<bool()> AuDefaut;          // the hook holds its default
  std::function<void()> RemettreAuDefaut;  // the hook given its default back
};

namespace detail {

// The plain function a std::function may hold.
template <class F>
struct Fonction;
template <class R, class... A>
struct Fonction<std::function<R(A...)>> {
  using Pointeur = R (*)(A...);
};

// Whether two hooks hold the same thing: both empty, the same plain function,
// or objects of the same type (a lambda's type is its own: only the code that
// wrote it makes one).
template <class F>
bool MemeValeur(const F& a, const F& b) {
  if (!a || !b) return !a == !b;
  if (a.target_type() != b.target_type()) return false;
  using P = typename Fonction<F>::Pointeur;
  if (const P* pa = a.template target<P>()) return *pa == *b.template target<P>();
  return true;
}

}  // namespace detail

// One hook of a structure S, as ZEM_CROCHET and its variants write it.
template <class S>
struct TEntree {
  const char* Membre;
  TInstallation Installation;
  std::vector<std::string> Installateurs;
  std::function<bool(const S& valeur, const S& defaut)> AuDefaut;
  std::function<void(S& valeur, const S& defaut)> Remettre;
};

template <class S, class F>
TEntree<S> Entree(const char* membre, F S::*champ, TInstallation installation,
                  std::vector<std::string> installateurs) {
  return {membre, installation, std::move(installateurs),
          [champ](const S& v, const S& d) { return detail::MemeValeur(v.*champ, d.*champ); },
          [champ](S& v, const S& d) { v.*champ = d.*champ; }};
}

// Records hooks, replacing those of the same names.
void Enregistrer(std::vector<TCrochet> crochets);

// Declares the hooks of a structure: its name as the code writes it
// ("WinCours::Services"), the library that owns it, the structure itself and
// the maker of its defaults (nil: a structure of empty hooks).
template <class S>
void Declarer(std::string_view structure, std::string_view bibliotheque, S& services,
              std::vector<TEntree<S>> entrees, S (*parDefaut)() = nullptr) {
  const auto defaut = [parDefaut] { return parDefaut ? parDefaut() : S{}; };
  std::vector<TCrochet> crochets;
  for (TEntree<S>& e : entrees) {
    TCrochet c;
    c.Nom = std::string(structure) + "." + e.Membre;
    c.Bibliotheque = std::string(bibliotheque);
    c.Installation = e.Installation;
    c.Installateurs = std::move(e.Installateurs);
    c.AuDefaut = [&services, defaut, f = std::move(e.AuDefaut)] { return f(services, defaut()); };
    c.RemettreAuDefaut = [&services, defaut, f = std::move(e.Remettre)] { f(services, defaut()); };
    crochets.push_back(std::move(c));
  }
  Enregistrer(std::move(crochets));
}

// Every hook declared, in the order of their declarations.
const std::vector<TCrochet>& Declares();
// The hooks still at their default although a module that installs them has
// started, each as "name (library), installed by module, module...".
std::vector<std::string> NonInstalles();
// Gives the named hook its default back; false when no hook has that name.
bool RemettreAuDefaut(std::string_view nom);

}  // namespace zem::Crochets

// The declarations of a structure's hooks, for Crochets::Declarer.
#define ZEM_CROCHET(S, membre, ...)                                                    \
  ::zem::Crochets::Entree(#membre, &S::membre, ::zem::Crochets::TInstallation::Module, \
                          {__VA_ARGS__})
#define ZEM_CROCHET_TARDIF(S, membre, ...)                                              \
  ::zem::Crochets::Entree(#membre, &S::membre, ::zem::Crochets::TInstallation::Tardive, \
                          {__VA_ARGS__})
#define ZEM_CROCHET_PROVISOIRE(S, membre) \
  ::zem::Crochets::Entree(#membre, &S::membre, ::zem::Crochets::TInstallation::Provisoire, {})
#define ZEM_CROCHET_PAR_DEFAUT(S, membre) \
  ::zem::Crochets::Entree(#membre, &S::membre, ::zem::Crochets::TInstallation::ParDefaut, {})
