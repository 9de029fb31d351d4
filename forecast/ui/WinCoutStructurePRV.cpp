/*
 * Computes a table of teaching time in minutes, with a row for each subject and election mode and
 * a column for each level, and writes its cells, totals and averages as text. Calculer reads
 * NiveauxCalcules and FamilleCalculee, so they must be set first; it fills the columns and rows
 * from planned classes or from forecast structures, adds the sub-family rows and sorts. The text
 * methods then read the result by positions counted from 1. The functions of the inner namespace
 * keep the chosen levels and family, and Initialiser registers the steps that refill the level
 * choice. Structures are read through the replaceable function in Services.
 */
#include "forecast/ui/WinCoutStructurePRV.h"

#include <algorithm>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinFamille.h"
#include "model/relations/WinParametre.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/lists/WinPrApp.h"

namespace zem {

namespace {

const Traduction::TTexte TextesCoutStructure[] = {
    {"FicCoutStructurePRVAucune", "Aucune"},
};

// Zero is shown as an empty cell, so a subject without needs in a level and a level without hours
// look blank.
std::string TexteDureeCout(std::int32_t minutes) {
  return minutes == 0 ? std::string() : TCustomTime::DureeEnChaine(minutes, false, false);
}
std::string TexteEntierCout(std::int32_t n) { return n == 0 ? std::string() : std::to_string(n); }
// A quotient with two decimals, only when both operands are non-zero.
std::string TexteQuotientCout(double a, double b) {
  return a == 0 || b == 0 ? std::string() : Format("%f", a / b);
}

std::uint32_t RangCout(void* handle, std::uint32_t numero, std::uint32_t index) {
  return handle && numero != 0 ? Xi::RangDe(handle, numero, index) : 0;
}
// The default-level number of a level: 1 to 7 for the standard levels, 0 for
// the others (the list of levels numbers those from 8 in label order).
std::uint32_t NumeroParDefautCout(std::uint32_t niveau) {
  const std::uint32_t k = WinPrApp::NumeroNiveauParDefaut(niveau);
  return k <= 7 ? k : 0;
}
// The reverse of RangCout. SansSousFamille marks the absence of a sub-family and is not a rank, so
// it is refused like 0 and must not reach the index.
std::uint32_t NumeroAuRangCout(void* handle, std::uint32_t rang, std::uint32_t index) {
  return handle && rang != 0 && rang != SansSousFamille ? Xi::NumeroAuRang(handle, rang, index) : 0;
}

}  // namespace

// The three containers go together: parCle_ holds positions in lignes_, and cells are keyed by the
// levels of niveaux_.
void TCoutStructure::Vider() {
  niveaux_.clear();
  lignes_.clear();
  parCle_.clear();
}

// The preference of the current base decides the source: planned classes when PrevisionParClasses
// is non-zero, forecast structures otherwise.
void TCoutStructure::Calculer() { Calculer(WinPreference::InfosBaseCourante().PrevisionParClasses != 0); }

void TCoutStructure::Calculer(bool parClasse) {
  Vider();
  std::vector<std::uint32_t> niveaux = NiveauxCalcules;
  std::sort(niveaux.begin(), niveaux.end());
  // unique drops neighbours only, hence the sort before it. A level listed twice would get two
  // columns and add its needs twice to each row total.
  niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
  // Every chosen level is walked by its record number: numbers have gaps, so
  // a walk from 1 to the count of levels would miss the last ones.
  for (const std::uint32_t n : niveaux) {
    // A chosen level may have been deleted since; it is passed over without a column.
    if (!WinNiveau::Unite().Existe(n)) continue;
    if (parClasse)
      AjouterNiveauClasses(n);
    else
      AjouterNiveauStructures(n);
  }
  // Must come after all levels, because it sums finished subject rows, and before Ordonner, which
  // empties the key map that Ligne uses to find rows.
  AjouterSousFamilles();
  Ordonner();
}

// Finds the row of a key or makes an empty one. The reference is good until the next call, since
// adding a row can move the whole vector; callers finish their additions before asking for another
// row.
TLigneCout& TCoutStructure::Ligne(const TCleLigneCout& cle) {
  // A new key is given the position its row is about to take: with three rows present it stores 3,
  // and the row added just below lands there.
  const auto [it, nouveau] = parCle_.try_emplace(cle, lignes_.size());
  if (nouveau) {
    lignes_.emplace_back();
    lignes_.back().Cle = cle;
  }
  return lignes_[it->second];
}

// The row is keyed by the subject's rank, not its record number, so sorting the keys sorts the
// rows without reading the subjects again.
TLigneCout& TCoutStructure::AjouterLigneMatiere(std::uint32_t matiere, std::uint8_t modalite) {
  TCleLigneCout cle;
  cle.RangMatiere = RangCout(WinMatiere::Unite().Handle(), matiere, WinMatiere::IndexLibelleCode);
  cle.Modalite = modalite;
  // A sub-family is looked for when a family is chosen and the subject belongs to it. The call to
  // AllerALaRelationFamille also sets the current record that the next statement reads, so it has
  // to stay ahead of it.
  if (FamilleCalculee != 0 && WinRelationFamille::Unite().Handle() &&
      WinRelationFamille::AllerALaRelationFamille(FamilleCalculee, matiere)) {
    const std::uint32_t sf = WinRelationFamille::Unite().ValeurCourante(&TRelationFamille::SousFamille);
    // When the sub-family has no rank, the key keeps its default and the subject remains outside
    // the sub-families.
    if (const std::uint32_t r =
            RangCout(WinSousFamille::Unite().Handle(), sf, WinSousFamille::IndexFamilleNom))
      cle.RangSousFamille = r;
  }
  return Ligne(cle);
}

// Used when the forecast is made by classes: the numbers of classes and students come from the
// planned classes, and the hours from the needs that TInfosAffichageStructureClassePrev works out
// for the level.
void TCoutStructure::AjouterNiveauClasses(std::uint32_t niveau) {
  TNiveauCout n;
  n.Niveau = niveau;
  n.NumeroParDefaut = NumeroParDefautCout(niveau);
  n.NbClasses = static_cast<std::int32_t>(WinClassePrev::NombreDeClassesPrevDuNiveau(niveau));
  n.NbEleves = WinCoutStructurePRV::EffectifClassesPrevDuNiveau(niveau);
  // The subject totals of the level's needs: each subject and modality once.
  TInfosAffichageStructureClassePrev donnees;
  donnees.DefinirNiveau(niveau);
  for (const TLigneStructurePrev& l : donnees.Lignes()) {
    if (l.NiveauLigne != 3) continue;
    // The source row holds a rank while AjouterLigneMatiere takes a record number, so the rank is
    // converted back first.
    const std::uint32_t matiere =
        NumeroAuRangCout(WinMatiere::Unite().Handle(), l.RangMatiere, WinMatiere::IndexLibelleCode);
    TLigneCout& ligne = AjouterLigneMatiere(matiere, l.Modalite);
    // The same amount goes to the cell, the row total and the column total. The three must change
    // together, or the row totals and the level totals would no longer add up to the same sum.
    ligne.Cellules[niveau] += l.Besoins;
    ligne.TotalLigne += l.Besoins;
    n.TotalHeures += l.Besoins;
  }
  // A chosen level always has its column, even without needs.
  niveaux_.push_back(n);
}

// Used when the forecast is made by structures. The hours add up over the structures, but the
// class count is their maximum: structures of 4 and 3 classes give 4, because the same classes
// take several subjects. Without a function in Services, the level adds nothing.
void TCoutStructure::AjouterNiveauStructures(std::uint32_t niveau) {
  if (!WinCoutStructurePRV::Services.ParcourirStructuresDuNiveau) return;
  bool vu = false;
  TNiveauCout n;
  n.Niveau = niveau;
  n.NumeroParDefaut = NumeroParDefautCout(niveau);
  WinCoutStructurePRV::Services.ParcourirStructuresDuNiveau(niveau, [&](const TStructureCout& s) {
    vu = true;
    // A level counts the largest number of classes of its structures.
    n.NbClasses = std::max(n.NbClasses, s.NombreClasses);
    // Each class and each group receives the full duration: 4 classes and 2 groups at 180 minutes
    // make 6 x 180 = 1080 minutes. The product is taken in 64 bits, as two large 32-bit values
    // would overflow.
    const std::int64_t minutes = (static_cast<std::int64_t>(s.NombreClasses) + s.NombreGroupes) *
                                 static_cast<std::int64_t>(s.DureeMEF);
    // Brought into the 32-bit range before narrowing; a negative product counts as 0.
    const auto m = static_cast<std::int32_t>(std::clamp<std::int64_t>(minutes, 0, 2147483647));
    TLigneCout& ligne = AjouterLigneMatiere(s.Matiere, s.Modalite);
    ligne.Cellules[niveau] += m;
    ligne.TotalLigne += m;
    n.TotalHeures += m;
  });
  // A level without a forecast structure has no column.
  if (!vu) return;
  // In this mode the students come from the formations of the level, not from planned classes.
  n.NbEleves = WinCoutStructurePRV::EffectifMEFDuNiveau(niveau);
  niveaux_.push_back(n);
}

void TCoutStructure::AjouterSousFamilles() {
  // The sums are built in a separate map because Ligne adds to lignes_, which would invalidate the
  // loop running over it.
  std::map<TCleLigneCout, TLigneCout> sousFamilles;
  for (const TLigneCout& l : lignes_) {
    // Leaves out subjects without a sub-family and rows that are themselves sub-family rows, so
    // that no total is added into another.
    if (!l.ASousFamille() || l.EstSousFamille()) continue;
    TCleLigneCout cle;
    // The rest of the key keeps its defaults, so all subjects of a sub-family, whatever their
    // mode, meet in one row. Two subjects of 600 and 480 minutes give a row of 1080.
    cle.RangSousFamille = l.Cle.RangSousFamille;
    TLigneCout& sf = sousFamilles[cle];
    sf.Cle = cle;
    sf.TotalLigne += l.TotalLigne;
    // A subject without needs in a level counts 0 there.
    for (const auto& [niveau, minutes] : l.Cellules) sf.Cellules[niveau] += minutes;
  }
  for (auto& [cle, sf] : sousFamilles) {
    // try_emplace leaves existing sums alone and adds a 0 for each level the subjects did not
    // reach, so a sub-family row has a cell for every column.
    for (const TNiveauCout& n : niveaux_) sf.Cellules.try_emplace(n.Niveau, 0);
    Ligne(cle) = sf;
  }
}

void TCoutStructure::Ordonner() {
  std::sort(lignes_.begin(), lignes_.end(),
            [](const TLigneCout& a, const TLigneCout& b) { return a.Cle < b.Cle; });
  // Sorting has moved the rows, so the stored positions are wrong from here on. Rows cannot be
  // added after this point; a new calculation starts from Vider.
  parCle_.clear();
  // Level columns: by default-level number, the other levels (0) first, ties
  // in record order.
  std::stable_sort(niveaux_.begin(), niveaux_.end(), [](const TNiveauCout& a, const TNiveauCout& b) {
    return a.NumeroParDefaut < b.NumeroParDefaut;
  });
}

// Positions count from 1. Null out of range, which the text methods turn into an empty string.
const TNiveauCout* TCoutStructure::NiveauColonne(std::size_t colonne) const {
  return colonne >= 1 && colonne <= niveaux_.size() ? &niveaux_[colonne - 1] : nullptr;
}
const TLigneCout* TCoutStructure::LigneRang(std::size_t ligne) const {
  return ligne >= 1 && ligne <= lignes_.size() ? &lignes_[ligne - 1] : nullptr;
}

std::string TCoutStructure::LibelleNiveauCout(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? std::string(WinNiveau::LibelleNiveau(n->Niveau)) : std::string();
}
std::string TCoutStructure::TexteNbEleves(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? TexteEntierCout(n->NbEleves) : std::string();
}
std::string TCoutStructure::TexteNbClasses(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? TexteEntierCout(n->NbClasses) : std::string();
}
// 50 students in 2 classes give 25; the result is empty when either number is 0, so a level
// without classes causes no division.
std::string TCoutStructure::TexteEffectifMoyen(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? TexteQuotientCout(n->NbEleves, n->NbClasses) : std::string();
}
std::string TCoutStructure::TexteTotalNiveau(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? TexteDureeCout(n->TotalHeures) : std::string();
}
// The hours taught for each student: the total is in minutes, so the students are multiplied by
// 60. 1080 minutes for 30 students give 1080 / 1800 = 0.6. Using a double also keeps that product
// from overflowing.
std::string TCoutStructure::TexteHPENiveau(std::size_t colonne) const {
  const TNiveauCout* n = NiveauColonne(colonne);
  return n ? TexteQuotientCout(n->TotalHeures, static_cast<double>(n->NbEleves) * 60) : std::string();
}

std::string TCoutStructure::LibelleMatiereLigne(std::size_t ligne) const {
  const TLigneCout* l = LigneRang(ligne);
  // A sub-family row stands for several subjects and has no label of its own here;
  // NomSousFamilleLigne gives its name.
  if (!l || l->EstSousFamille()) return {};
  const std::uint32_t m = NumeroAuRangCout(WinMatiere::Unite().Handle(), l->Cle.RangMatiere,
                                           WinMatiere::IndexLibelleCode);
  return m ? std::string(WinMatiere::LibelleMatiere(m)) : std::string();
}
std::string TCoutStructure::TexteModaliteCout(std::size_t ligne) const {
  const TLigneCout* l = LigneRang(ligne);
  // Modes run from 1 to 5 and the table from 0, hence the shift by one: 1 gives (S) and 5 gives
  // (X). Other values give an empty text.
  if (!l || l->Cle.Modalite < 1 || l->Cle.Modalite > 5) return {};
  static const char* const lettres[] = {"(S)", "(O)", "(F)", "(N)", "(X)"};
  return lettres[l->Cle.Modalite - 1];
}
std::string TCoutStructure::NomSousFamilleLigne(std::size_t ligne) const {
  const TLigneCout* l = LigneRang(ligne);
  // Answers for the sub-family row and also for each subject row placed in a sub-family.
  if (!l || !l->ASousFamille()) return {};
  const std::uint32_t sf = NumeroAuRangCout(WinSousFamille::Unite().Handle(), l->Cle.RangSousFamille,
                                            WinSousFamille::IndexFamilleNom);
  return sf ? std::string(WinSousFamille::NomSousFamille(sf)) : std::string();
}
std::string TCoutStructure::TexteCellule(std::size_t ligne, std::size_t colonne) const {
  const TLigneCout* l = LigneRang(ligne);
  const TNiveauCout* n = NiveauColonne(colonne);
  if (!l || !n) return {};
  // Cells are keyed by the level's record number, not the column's position, so sorting the
  // columns does not disturb them. find leaves the row unchanged when the level has no cell, which
  // shows as blank, like 0.
  const auto it = l->Cellules.find(n->Niveau);
  return it == l->Cellules.end() ? std::string() : TexteDureeCout(it->second);
}
std::string TCoutStructure::TexteTotalLigne(std::size_t ligne) const {
  const TLigneCout* l = LigneRang(ligne);
  return l ? TexteDureeCout(l->TotalLigne) : std::string();
}

// Added in 64 bits and capped at the largest 32-bit value, so a very large sum stays at that limit
// rather than turning negative. The two totals below work the same way.
std::int32_t TCoutStructure::TotalEleves() const {
  std::int64_t t = 0;
  for (const TNiveauCout& n : niveaux_) t += n.NbEleves;
  return static_cast<std::int32_t>(std::min<std::int64_t>(t, 2147483647));
}
std::int32_t TCoutStructure::TotalClasses() const {
  std::int64_t t = 0;
  for (const TNiveauCout& n : niveaux_) t += n.NbClasses;
  return static_cast<std::int32_t>(std::min<std::int64_t>(t, 2147483647));
}
std::int32_t TCoutStructure::TotalHeuresGeneral() const {
  std::int64_t t = 0;
  for (const TNiveauCout& n : niveaux_) t += n.TotalHeures;
  return static_cast<std::int32_t>(std::min<std::int64_t>(t, 2147483647));
}
std::string TCoutStructure::TexteTotalEleves() const { return TexteEntierCout(TotalEleves()); }
std::string TCoutStructure::TexteTotalClasses() const { return TexteEntierCout(TotalClasses()); }
std::string TCoutStructure::TexteEffectifMoyenGeneral() const {
  // The average size of a class: only the students of levels that have
  // classes are shared among them (a level whose structures have no count
  // yet would otherwise swell the average of the others).
  std::int64_t eleves = 0;
  // With 60 students in 2 classes at one level and 30 students without classes at another, the
  // average is 60 / 2 = 30, not 90 / 2 = 45.
  for (const TNiveauCout& n : niveaux_)
    if (n.NbClasses > 0) eleves += n.NbEleves;
  // TotalClasses needs no such filter, since a level with 0 classes adds nothing to it.
  return TexteQuotientCout(static_cast<std::int32_t>(std::min<std::int64_t>(eleves, 2147483647)),
                           TotalClasses());
}
std::string TCoutStructure::TexteTotalHeuresGeneral() const {
  return TexteDureeCout(TotalHeuresGeneral());
}
// Worked out from the overall totals rather than by averaging the levels, so large levels weigh
// more: 1080 minutes for 30 students and 3600 for 90 give 4680 / 7200 = 0.65.
std::string TCoutStructure::TexteHPEGeneral() const {
  return TexteQuotientCout(TotalHeuresGeneral(), static_cast<double>(TotalEleves()) * 60);
}

namespace WinCoutStructurePRV {

// Sums the head counts of the level's formations. The last function passed selects the records,
// and the first returns false so that the walk goes on to the end. Without a handle the sum is 0.
std::int32_t EffectifMEFDuNiveau(std::uint32_t niveau) {
  std::int64_t t = 0;
  if (WinMEF::Unite().Handle())
    WinMEF::Unite().Parcourir(
        0,
        [&t] {
          t += WinMEF::Unite().Tampon()->EffectifMEF;
          return false;
        },
        [niveau] { return WinMEF::Unite().Tampon()->Niveau == niveau; });
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, 0, 2147483647));
}

std::int32_t EffectifClassesPrevDuNiveau(std::uint32_t niveau) {
  std::int64_t t = 0;
  WinClassePrev::ParcourirClassesPrevDuNiveau(niveau, [&t] {
    // A negative head count is taken as 0, so it cannot reduce the sum of the other classes. The
    // sum can then only grow, and an upper limit is enough below.
    t += std::max(WinClassePrev::EffectifClassePrevCourante(), 0);
    return false;
  });
  return static_cast<std::int32_t>(std::min<std::int64_t>(t, 2147483647));
}

// The action returns true at the first formation of the level, which ends the walk, and the result
// of Parcourir gives the answer. Level 0 is refused, as it would match formations that have no
// level.
bool NiveauAMEF(std::uint32_t niveau) {
  if (!WinMEF::Unite().Handle() || niveau == 0) return false;
  return WinMEF::Unite().Parcourir(
      0, [] { return true; }, [niveau] { return WinMEF::Unite().Tampon()->Niveau == niveau; });
}

// Returns each level that has a formation once, in ascending order. NettoyerNiveauxChoisis depends
// on that order for its binary search.
std::vector<std::uint32_t> NiveauxAvecMEF() {
  std::vector<std::uint32_t> v;
  if (!WinMEF::Unite().Handle()) return v;
  WinMEF::Unite().Parcourir(0, [&v] {
    v.push_back(WinMEF::Unite().Tampon()->Niveau);
    return false;
  });
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  // Drops formations without a level and levels that no longer exist; removing them keeps the
  // order.
  std::erase_if(v, [](std::uint32_t n) { return n == 0 || !WinNiveau::Unite().Existe(n); });
  return v;
}

// Adds to the current choice instead of replacing it, then sorts and removes duplicates, so
// calling it again changes nothing while the formations stay the same.
void InitialiserNiveauxChoisis() {
  for (const std::uint32_t n : NiveauxAvecMEF()) NiveauxChoisis.push_back(n);
  std::sort(NiveauxChoisis.begin(), NiveauxChoisis.end());
  NiveauxChoisis.erase(std::unique(NiveauxChoisis.begin(), NiveauxChoisis.end()),
                       NiveauxChoisis.end());
}

// Removes from the choice the levels that have no formation any more. It adds none, so the choice
// may end up empty.
void NettoyerNiveauxChoisis() {
  const std::vector<std::uint32_t> avec = NiveauxAvecMEF();
  std::erase_if(NiveauxChoisis, [&avec](std::uint32_t n) {
    return !std::binary_search(avec.begin(), avec.end(), n);
  });
}

std::string TexteNiveauxChoisis() {
  // One level: its label alone (its record number means nothing to a user).
  if (NiveauxChoisis.size() == 1) return std::string(WinNiveau::LibelleNiveau(NiveauxChoisis.front()));
  // Otherwise the number chosen over the number available: three levels out of seven give (3 / 7),
  // and an empty choice gives (0 / 7).
  std::string t = "(";
  t += std::to_string(NiveauxChoisis.size());
  t += " / ";
  t += std::to_string(NiveauxAvecMEF().size());
  t += ")";
  return t;
}

std::vector<TElementFamille> ElementsFamilles() {
  std::vector<TElementFamille> v;
  // The entry for no family comes first, with number 0, and is present even when the family table
  // has no handle. IndiceFamilleChoisie counts on it being at index 0.
  v.push_back({Traduction::Traduire("FicCoutStructurePRVAucune"), 0});
  if (!WinFamille::Unite().Handle()) return v;
  WinFamille::ParcourirFamillesDuGenre(
      1,
      [&v] {
        v.push_back({std::string(WinFamille::Unite().ValeurCourante(&TFamille::Nom)),
                     WinFamille::Unite().NumeroCourant()});
        return false;
      },
      true);
  return v;
}

// Besides finding the index, this resets FamilleChoisie to 0 when the list does not contain it, so
// the stored choice and the box agree. The search starts at 1 to pass over the entry for no
// family.
std::size_t IndiceFamilleChoisie(const std::vector<TElementFamille>& elements) {
  for (std::size_t i = 1; i < elements.size(); ++i)
    if (FamilleChoisie != 0 && elements[i].Famille == FamilleChoisie) return i;
  // None chosen, or a family gone: the rows are grouped by nothing, and the
  // box says so.
  FamilleChoisie = 0;
  return 0;
}

TServicesCoutStructure ServicesParDefaut() {
  TServicesCoutStructure s;
  // The forecast structures of the level, whatever their counts.
  s.ParcourirStructuresDuNiveau = [](std::uint32_t niveau, const TActionStructureCout& action) {
    auto& S = WinStructurePRV::Unite();
    // Without a handle the action is not called, so AjouterNiveauStructures sees no structure and
    // gives the level no column.
    if (!S.Handle()) return;
    WinStructurePRV::ParcourirStructuresPRVDuNiveau(niveau, [&] {
      const TStructurePRV& x = *S.Tampon();
      TStructureCout c;
      c.Matiere = x.Matiere;
      c.Modalite = x.Modalite;
      // The stored counts are unsigned; a value such as 3000000000 would turn negative as a signed
      // number, so each is capped at 2147483647 first.
      c.NombreClasses = static_cast<std::int32_t>(std::min<std::uint32_t>(x.NombreClasses, 0x7FFFFFFF));
      c.NombreGroupes = static_cast<std::int32_t>(std::min<std::uint32_t>(x.NombreGroupes, 0x7FFFFFFF));
      c.DureeMEF = static_cast<std::int32_t>(std::min<std::uint32_t>(x.DureeMEF, 0x7FFFFFFF));
      action(c);
      return false;
    });
  };
  return s;
}

// Sets the default function before declaring it as a hook, and empties both choices, so the levels
// stay unchosen until one of the two registered steps runs.
void Initialiser() {
  Services = ServicesParDefaut();
  Crochets::Declarer("WinCoutStructurePRV::Services", "zem_forecast_ui", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesCoutStructure, ParcourirStructuresDuNiveau)},
                     &ServicesParDefaut);
  Traduction::AjouterTextes(TextesCoutStructure);
  NiveauxChoisis.clear();
  FamilleChoisie = 0;
  // The level choice is refilled on two occasions, when the table of costs is reset and when a new
  // base is set up. Both add to the levels already chosen.
  WinParametre::AjouterEtapeReinitialisation(WinParametre::TEtapeReinitialisation::TableCouts,
                                             "WinCoutStructurePRV", [] { InitialiserNiveauxChoisis(); });
  WinBase::AjouterEtape(WinBase::TMomentBase::NouvelleBase, WinFichier::RangCoutsPrevision,
                        "WinCoutStructurePRV", [](std::int32_t, bool) {
                          InitialiserNiveauxChoisis();
                          return true;
                        });
}

// Undoes the registrations of Initialiser. The step names and moments must be the same in both
// places, or a step would stay registered.
void Finaliser() {
  WinParametre::RetirerEtapeReinitialisation(WinParametre::TEtapeReinitialisation::TableCouts,
                                             "WinCoutStructurePRV");
  WinBase::RetirerEtape(WinBase::TMomentBase::NouvelleBase, "WinCoutStructurePRV");
  NiveauxChoisis.clear();
  FamilleChoisie = 0;
}

}  // namespace WinCoutStructurePRV
}  // namespace zem
