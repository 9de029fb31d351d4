#include "framework/PagesLarges.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define ZEM_PAGES_LARGES 1
#endif

namespace zem::PagesLarges {

namespace {

struct TLigne {
  std::uintptr_t Debut = 0;
  std::uintptr_t Fin = 0;
  std::string_view Droits;
  std::string_view Nom;
};

bool Hexadecimal(std::string_view s, std::uintptr_t& v) {
  if (s.empty() || s.size() > 2 * sizeof(std::uintptr_t)) return false;
  v = 0;
  for (const char c : s) {
    std::uintptr_t d;
    if (c >= '0' && c <= '9')
      d = static_cast<std::uintptr_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      d = static_cast<std::uintptr_t>(c - 'a' + 10);
    else
      return false;
    v = v << 4 | d;
  }
  return true;
}

// The next field of a line, its separating spaces skipped.
std::string_view Champ(std::string_view& reste) {
  const std::size_t debut = reste.find_first_not_of(' ');
  if (debut == std::string_view::npos) {
    reste = {};
    return {};
  }
  reste.remove_prefix(debut);
  const std::size_t fin = reste.find(' ');
  const std::string_view champ = reste.substr(0, fin);
  reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin);
  return champ;
}

// "start-end perms offset device inode [name]"; false for a line of another form.
bool Lire(std::string_view ligne, TLigne& l) {
  std::string_view reste = ligne;
  const std::string_view etendue = Champ(reste);
  const std::size_t tiret = etendue.find('-');
  if (tiret == std::string_view::npos || !Hexadecimal(etendue.substr(0, tiret), l.Debut) ||
      !Hexadecimal(etendue.substr(tiret + 1), l.Fin) || l.Fin <= l.Debut)
    return false;
  l.Droits = Champ(reste);
  if (l.Droits.size() != 4) return false;
  Champ(reste);                            // offset
  Champ(reste);                            // device
  if (Champ(reste).empty()) return false;  // inode
  const std::size_t nom = reste.find_first_not_of(' ');
  l.Nom = nom == std::string_view::npos ? std::string_view{} : reste.substr(nom);
  return true;
}

std::vector<TLigne> Lignes(std::string_view carte) {
  std::vector<TLigne> lignes;
  while (!carte.empty()) {
    const std::size_t fin = carte.find('\n');
    TLigne l;
    if (Lire(carte.substr(0, fin), l)) lignes.push_back(l);
    carte.remove_prefix(fin == std::string_view::npos ? carte.size() : fin + 1);
  }
  return lignes;
}

#ifdef ZEM_PAGES_LARGES

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers take the allocations over: their heaps are theirs to lay out.
constexpr bool AllocateurDuSysteme = false;
#else
constexpr bool AllocateurDuSysteme = true;
#endif

// Room kept at the top of the main heap: more than a large school's
// calculation allocates there. Untouched, it costs no memory.
constexpr std::size_t Reserve = std::size_t(256) << 20;
// The size a thread's heap may take.
constexpr int PasDesTas = 64 << 20;
// Allocations smaller than this come from the heap, in its large pages.
constexpr int SeuilDesMappings = 32 << 20;

std::string Contenu(const char* fichier) {
  std::ifstream f(fichier);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string CarteDuProcessus() { return Contenu("/proc/self/maps"); }

bool Accordees() {
  static const bool accordees =
      AccordeesSelon(Contenu("/sys/kernel/mm/transparent_hugepage/enabled"));
  return accordees;
}

bool Demander(const TEtendue& e) {
  const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t debut = (e.Debut + page - 1) & ~(page - 1);
  const std::uintptr_t fin = e.Fin & ~(page - 1);
  return fin > debut && madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_HUGEPAGE) == 0;
}

#endif

}  // namespace

bool AccordeesSelon(std::string_view reglage) {
  const std::size_t debut = reglage.find('[');
  if (debut == std::string_view::npos) return false;
  const std::size_t fin = reglage.find(']', debut);
  if (fin == std::string_view::npos) return false;
  const std::string_view choisi = reglage.substr(debut + 1, fin - debut - 1);
  return choisi == "always" || choisi == "madvise";
}

TEtendue EtendueDuTas(std::string_view carte, std::uintptr_t adresse, bool principal) {
  const std::vector<TLigne> lignes = Lignes(carte);
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const TLigne& l = lignes[i];
    if (adresse < l.Debut || adresse >= l.Fin) continue;
    if (principal) return l.Nom == "[heap]" ? TEtendue{l.Debut, l.Fin} : TEtendue{};
    if (!l.Nom.empty() || l.Droits != "rw-p") return {};
    TEtendue e{l.Debut, l.Fin};
    for (std::size_t j = i + 1; j < lignes.size(); ++j) {
      const TLigne& s = lignes[j];
      if (s.Debut != e.Fin || !s.Nom.empty() || s.Droits != "---p") break;
      e.Fin = s.Fin;
    }
    return e;
  }
  return {};
}

bool PreparerTas() {
#ifdef ZEM_PAGES_LARGES
  static const bool fait = [] {
    // Without large pages to give, the allocator's settings would keep
    // memory for nothing.
    if (!AllocateurDuSysteme || !Accordees()) return false;
    // Each growth of the heap then takes the whole reserve at once: one
    // allocation that does not fit in what the heap has left makes it.
    if (mallopt(M_MMAP_THRESHOLD, SeuilDesMappings) == 0 ||
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * Reserve)) == 0 ||
        mallopt(M_TOP_PAD, static_cast<int>(Reserve)) == 0)
      return false;
    const void* avant = sbrk(0);
    std::vector<void*> blocs;
    while (sbrk(0) == avant && blocs.size() < 64)
      if (void* p = std::malloc(64 << 10))
        blocs.push_back(p);
      else
        break;
    const std::uintptr_t adresse =
        blocs.empty() ? 0 : reinterpret_cast<std::uintptr_t>(blocs.back());
    for (void* p : blocs) std::free(p);
    // A large page is given only to a range that its mapping holds whole:
    // a heap that grows a few pages at a time gets none at its top. The
    // heaps of the threads are made as large as they may grow at once, and
    // the main heap grows past its reserve in steps as large.
    mallopt(M_TOP_PAD, PasDesTas);
    return adresse != 0 && Demander(EtendueDuTas(CarteDuProcessus(), adresse, true));
  }();
  return fait;
#else
  return false;
#endif
}

bool PreparerFil() {
#ifdef ZEM_PAGES_LARGES
  if (!AllocateurDuSysteme || !Accordees()) return false;
  void* p = std::malloc(64);
  if (p == nullptr) return false;
  const TEtendue e = EtendueDuTas(CarteDuProcessus(), reinterpret_cast<std::uintptr_t>(p), false);
  std::free(p);
  return Demander(e);
#else
  return false;
#endif
}

}  // namespace zem::PagesLarges
