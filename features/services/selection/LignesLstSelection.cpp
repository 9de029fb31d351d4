/*
 * Makes and keeps the rows of the selection list in one vector shared by the whole program. A
 * filling empties it, appends rows whose sort keys are still blank, then calls Trier, which
 * computes the keys and puts the rows in order. Opening a class only flips the visibility of its
 * students and sorts again with the keys at hand. A rank is a position in that vector, so it holds
 * only until the next filling, sort or toggle.
 */
#include "features/services/selection/LignesLstSelection.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "model/councils/WinEleveConseil.h"
#include "framework/TexteLocale.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"

namespace zem::LignesLstSelection {

namespace {

namespace RE = WinRelationRessourceEleve;
// A resource kind, compared with destination.Genre; the row kinds in TLigne::Genre are a separate
// numbering.
constexpr std::uint8_t GenrePartie = 3;
namespace RME = WinRelationMatiereEleve;

// Built at the first call. Appending or sorting can invalidate or move what a reference to a row
// points at, so callers should copy what they need.
std::vector<TLigne>& Store() {
  static std::vector<TLigne> lignes;
  return lignes;
}

// The options of a student by their order in his list.
std::map<std::uint32_t, std::uint32_t> OptionsDeLEleve(std::uint32_t eleve) {
  // The map's ascending order is what lists the options from rank 4 on in sequence. Two relations
  // with the same Ordre leave one entry, the last one read.
  std::map<std::uint32_t, std::uint32_t> options;
  if (!RME::Unite().Handle()) return options;
  TGardePosition garde(RME::Unite());
  RME::ParcourirMatieresDEleve(eleve, [&] {
    const TRelationMatiereEleve& r = *RME::Unite().Tampon();
    options[r.Ordre] = r.Matiere;
    return false;
  });
  return options;
}

// The label, or the code when the label is empty; an unknown subject gives an empty text.
std::string NomMatiere(std::uint32_t matiere) {
  if (!WinMatiere::Unite().Handle() || !WinMatiere::Unite().Existe(matiere)) return {};
  const TMatiere& m = WinMatiere::Unite().Vue()[matiere];
  return m.Libelle.size() > 0 ? m.Libelle.str() : m.Code.str();
}

std::string TexteEleve(std::uint32_t eleve, const std::string& colonne) {
  if (!WinEleve::Unite().Handle() || !WinEleve::Unite().Existe(eleve)) return {};
  const TEleve& e = WinEleve::Unite().Vue()[eleve];
  if (colonne == ColNom) return e.Nom.str();
  if (colonne == ColPrenom) return e.Prenom.str();
  // Read only once the name columns are ruled out, so sorting or showing names does not walk the
  // options.
  const std::map<std::uint32_t, std::uint32_t> options = OptionsDeLEleve(eleve);
  const auto option = [&](std::uint32_t ordre) {
    const auto i = options.find(ordre);
    return i == options.end() ? std::string() : NomMatiere(i->second);
  };
  if (colonne == ColOption1) return option(1);
  if (colonne == ColOption2) return option(2);
  if (colonne == ColOption3) return option(3);
  if (colonne != ColAutreOption) return {};
  std::string autres;
  for (const auto& [ordre, matiere] : options) {
    // With options of order 1, 4 and 6, the result is the names of 4 and 6 joined by a comma.
    if (ordre < 4) continue;
    if (!autres.empty()) autres += ", ";
    autres += NomMatiere(matiere);
  }
  return autres;
}

// The sort column of a cursor: the one remembered, else the first two
// columns.
std::string ColonneTri(int curseur) {
  // `curseur` must be 0 or 1, the two entries of ColonnesTri.
  const std::string& c = Reglages().ColonnesTri[curseur];
  if (!c.empty()) return c;
  return curseur == 0 ? ColNom : ColPrenom;
}

// A strict order for std::sort. Visibility comes first, so the shown rows form an unbroken run
// from rank 0. The number comes last because std::sort is not stable: without it, rows with equal
// keys could change places from one sort to the next.
bool Avant(const TLigne& a, const TLigne& b) {
  if (a.Visible != b.Visible) return a.Visible;
  if (a.CleGroupe != b.CleGroupe) return a.CleGroupe < b.CleGroupe;
  if (const int c = ComparerTexteLocale(a.Cle1, b.Cle1, true); c != 0) return c < 0;
  if (const int c = ComparerTexteLocale(a.Cle2, b.Cle2, true); c != 0) return c < 0;
  if (a.Genre != b.Genre) return a.Genre == GenreClasse;
  return a.Numero < b.Numero;
}

void Ordonner() { std::sort(Store().begin(), Store().end(), Avant); }

bool EstDelegue(std::uint32_t eleve) {
  if (!WinEleveConseil::Unite().Handle()) return false;
  TGardePosition garde(WinEleveConseil::Unite());
  return WinEleveConseil::ChercherEleveConseilDEleve(eleve);
}

TLigne LigneEleve(std::uint32_t eleve, std::uint32_t cleClasse, bool visible, bool conseils) {
  TLigne l;
  l.Numero = eleve;
  l.Genre = GenreEleve;
  l.Visible = visible;
  l.Participant = conseils && EstDelegue(eleve);
  // For a class key of 3000, a delegate gets 3001 and another student 3002 among the councils;
  // elsewhere both keep 3000. Cle1 and Cle2 stay empty until Trier runs.
  l.CleGroupe = cleClasse + (conseils ? (l.Participant ? 1 : 2) : 0);
  return l;
}

// The students of a class, in record order.
std::vector<std::uint32_t> ElevesDeLaClasse(std::uint32_t classe) {
  std::vector<std::uint32_t> eleves;
  if (!RE::Unite().Handle() || !WinEleve::Unite().Handle()) return eleves;
  TGardePosition garde(WinEleve::Unite());
  RE::ParcourirElevesDeLaClasse(classe, [&] {
    eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  // Sorting first brings repeated numbers together for std::unique, so a student met twice in the
  // walk gets one row.
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

// The classes in name order, the default class left out.
std::vector<std::uint32_t> ClassesParNom() {
  std::vector<std::uint32_t> classes;
  if (!WinClasse::Unite().Handle()) return classes;
  TGardePosition garde(WinClasse::Unite());
  WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
    if (!WinClasse::EstClasseParDefaut()) classes.push_back(WinClasse::Unite().NumeroCourant());
    return false;
  });
  return classes;
}

}  // namespace

TReglages& Reglages() {
  static TReglages reglages;
  return reglages;
}

void Vider() { Store().clear(); }

// The row goes at the end, unsorted. Its Genre must be set, since the default is GenreEleve and
// Trier would then replace its keys.
void Ajouter(TLigne ligne) { Store().push_back(std::move(ligne)); }

void RemplirElevesEtOptions(bool conseils, std::uint32_t exclue,
                            const TDestinationEleves& destination) {
  Vider();
  const bool avecClasses = Reglages().AvecClasses;
  if (destination.SansClasse && WinEleve::Unite().Handle() && RE::Unite().Handle()) {
    TGardePosition garde(WinEleve::Unite());
    WinEleve::Unite().Parcourir(WinEleve::IndexNomPrenomDate, [&] {
      const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
      if (RE::ClasseDeLEleve(eleve) == 0) Store().push_back(LigneEleve(eleve, 0, true, conseils));
      return false;
    });
  }
  // A part of class takes no student who has a part of its partition.
  const TPartieDeClasse* lue =
      destination.Genre == GenrePartie && WinPartieDeClasse::Unite().Handle()
          ? WinPartieDeClasse::Unite().Vue().Si(destination.Ressource)
          : nullptr;
  // Copied, so that the class and partition compared below do not depend on a pointer into a table
  // that sansPartieDeLaPartition walks.
  const std::optional<TPartieDeClasse> partie =
      lue ? std::optional<TPartieDeClasse>(*lue) : std::nullopt;
  // Dereferences `partie`, so it may be called only when a part was found. The walk stops at the
  // first part of the same partition.
  const auto sansPartieDeLaPartition = [&](std::uint32_t eleve) {
    bool dedans = false;
    TGardePosition garde(WinPartieDeClasse::Unite());
    RE::ParcourirPartiesDeLEleve(eleve, [&] {
      dedans = WinPartieDeClasse::Unite().Tampon()->Partition == partie->Partition;
      return dedans;
    });
    return !dedans;
  };
  const std::vector<std::uint32_t> classes = ClassesParNom();
  for (std::size_t rang = 0; rang < classes.size(); ++rang) {
    const std::uint32_t classe = classes[rang];
    // A skipped class still uses up its rank: with the second of three classes excluded, the
    // others keep keys 1000 and 3000. `exclue` has no effect without class rows.
    if (avecClasses && classe == exclue) continue;
    if (partie && avecClasses && classe != partie->Classe) continue;
    std::vector<std::uint32_t> eleves = ElevesDeLaClasse(classe);
    if (partie) {
      const std::vector<std::uint32_t> dejaLa =
          avecClasses ? RE::ElevesDeLaRessource(GenrePartie, destination.Ressource)
                      : std::vector<std::uint32_t>{};
      // binary_search needs `dejaLa` in ascending order of student number.
      std::erase_if(eleves, [&](std::uint32_t e) {
        return avecClasses ? std::binary_search(dejaLa.begin(), dejaLa.end(), e)
                           : !sansPartieDeLaPartition(e);
      });
    }
    // Tested after the removals, so a class left with nobody to offer gets no row either.
    if (eleves.empty()) continue;
    // Starting from rank + 1 leaves key 0 to the students without class, who thus come before the
    // first class at 1000.
    const std::uint32_t cle = static_cast<std::uint32_t>(rang + 1) * 1000;
    if (avecClasses) {
      TLigne l;
      l.Numero = classe;
      l.Genre = GenreClasse;
      l.CleGroupe = cle;
      Store().push_back(l);
    }
    // The students of the part's own class are those to choose from: shown.
    const bool visibles = !avecClasses || partie.has_value();
    for (const std::uint32_t eleve : eleves) {
      TLigne l = LigneEleve(eleve, cle, visibles, conseils);
      // Without class rows, the students who sit in the councils already
      // are not offered again.
      if (!avecClasses && l.Participant) continue;
      Store().push_back(l);
    }
  }
  Trier();
}

// All rows share group key 0, so the two sort columns alone decide the order, then the number.
void RemplirElevesDeLaClasse(std::uint32_t classe) {
  Vider();
  for (const std::uint32_t eleve : ElevesDeLaClasse(classe))
    Store().push_back(LigneEleve(eleve, 0, true, false));
  Trier();
}

std::string CleDeTriEleve(std::uint32_t eleve, const std::string& colonne) {
  std::string cle = TexteEleve(eleve, colonne);
  // Values alike in their first 40 bytes tie on this key, and the next criterion of Avant decides.
  if (cle.size() > 40) cle.resize(40);
  return cle.empty() ? std::string("zzzz") : cle;
}

// Any row that is not a class is looked up among the students, so a teacher's row must not be
// passed here.
std::string TexteCellule(const TLigne& ligne, const std::string& colonne) {
  if (ligne.Genre == GenreClasse)
    return colonne == ColNom && WinClasse::Unite().Handle() &&
                   WinClasse::Unite().Existe(ligne.Numero)
               ? WinClasse::Unite().Vue()[ligne.Numero].Nom.str()
               : std::string();
  return TexteEleve(ligne.Numero, colonne);
}

void Trier() {
  const std::string c1 = ColonneTri(0), c2 = ColonneTri(1);
  for (TLigne& l : Store()) {
    // Class and teacher rows keep the keys they have. Keys are stored once per sort so that Avant
    // does not read the tables at each comparison.
    if (l.Genre != GenreEleve) continue;
    l.Cle1 = CleDeTriEleve(l.Numero, c1);
    l.Cle2 = CleDeTriEleve(l.Numero, c2);
  }
  Ordonner();
}

const std::vector<TLigne>& Lignes() { return Store(); }

std::size_t NombreLignesAffichees() {
  return static_cast<std::size_t>(
      std::count_if(Store().begin(), Store().end(), [](const TLigne& l) { return l.Visible; }));
}

bool BasculerClasse(std::size_t rang) {
  if (rang >= Store().size() || Store()[rang].Genre != GenreClasse) return false;
  const std::uint32_t cle = Store()[rang].CleGroupe;
  // The class's students share its key, within the thousand.
  bool visibles = false;
  // One visible student is enough to make the toggle hide them all; they are shown only when all
  // are hidden. Keys 3001 and 3002 divide to 3, like the class row's 3000.
  for (const TLigne& l : Store())
    if (l.Genre == GenreEleve && l.CleGroupe / 1000 == cle / 1000 && l.Visible) visibles = true;
  for (TLigne& l : Store())
    if (l.Genre == GenreEleve && l.CleGroupe / 1000 == cle / 1000) l.Visible = !visibles;
  // Needed because visibility leads the order: without it, hidden rows would stay among the shown
  // ones and ranks would no longer match the display.
  Ordonner();
  return true;
}

// Ranks outside the list, or of class rows or hidden students, are dropped silently; a rank given
// twice gives its student twice.
std::vector<std::uint32_t> ElevesAuxRangs(const std::vector<std::size_t>& rangs) {
  std::vector<std::uint32_t> eleves;
  for (const std::size_t r : rangs)
    if (r < Store().size() && Store()[r].Genre == GenreEleve && Store()[r].Visible)
      eleves.push_back(Store()[r].Numero);
  return eleves;
}

}  // namespace zem::LignesLstSelection
