/*
 * Holds the scratch state that constraints share while one course is evaluated. DefinirIndex sizes
 * the tables per day and week; CreerTableLiens must run before AjouterLien, which otherwise does
 * nothing. AjouterLien opens a record and has AjouterSemainesLien merge the linked courses' weeks
 * into it. Readers place LienCourant_ with ChercherLien and then read SemainesLien, so each lookup
 * replaces the previous position. Copier lets several contexts share one link table, and
 * CreerTableLiens checks for that sharing before it empties the table.
 */
#include "solver/placement/WinContexteContraintesCours.h"

#include <algorithm>
#include <utility>

#include "framework/Assertion.h"

namespace zem {

void TTableLiens::Vider() {
  Cles_.clear();
  Semaines_.clear();
  Ordre_.clear();
}

// Ordre_ holds record numbers sorted by key while Cles_ stays in insertion order, so the binary
// search compares through Cles_. After inserting a key of course 7 and then one of course 3,
// Ordre_ is {1, 0} and the key of course 3 is found as record 1.
int TTableLiens::Chercher(const TCle& cle) const {
  const auto it = std::lower_bound(Ordre_.begin(), Ordre_.end(), cle,
                                   [this](std::uint32_t r, const TCle& c) { return Cles_[r] < c; });
  return it != Ordre_.end() && Cles_[*it] == cle ? static_cast<int>(*it) : -1;
}

int TTableLiens::Inserer(const TCle& cle) {
  const auto it = std::lower_bound(Ordre_.begin(), Ordre_.end(), cle,
                                   [this](std::uint32_t r, const TCle& c) { return Cles_[r] < c; });
  if (it != Ordre_.end() && Cles_[*it] == cle) return -1;
  const auto rang = static_cast<std::uint32_t>(Cles_.size());
  // Only Ordre_ shifts: a record keeps its number, and so its block of weeks, until Vider.
  Ordre_.insert(it, rang);
  Cles_.push_back(cle);
  // Growing may move the storage, so a span obtained from Semaines before an insertion must not be
  // used after it.
  Semaines_.resize(Semaines_.size() + static_cast<std::size_t>(PlacesParJour_), 0);
  return static_cast<int>(rang);
}

std::span<TSemaines> TTableLiens::Semaines(int rang) {
  return std::span<TSemaines>(Semaines_).subspan(
      static_cast<std::size_t>(rang) * static_cast<std::size_t>(PlacesParJour_),
      static_cast<std::size_t>(PlacesParJour_));
}

std::span<const TSemaines> TTableLiens::Semaines(int rang) const {
  return std::span<const TSemaines>(Semaines_).subspan(
      static_cast<std::size_t>(rang) * static_cast<std::size_t>(PlacesParJour_),
      static_cast<std::size_t>(PlacesParJour_));
}

TContexteContraintesCours::TContexteContraintesCours(const TGeometrie& geometrie,
                                                     const TModelePlacement& modele,
                                                     const TIndexSemaines& index)
    : TContexteContraintes(geometrie), Modele_(&modele) {
  // DefinirIndex reads Geometrie, which the base constructor has set by now. The model is held by
  // pointer and must outlive the context.
  DefinirIndex(index);
}

void TContexteContraintesCours::DefinirIndex(const TIndexSemaines& index) {
  Index_ = index;
  OublierSommesJours();
  // One record per day of the grid (a week of up to seven days at least),
  // so that no grid reads past them.
  JoursInfos_ = std::max(WinContexteContraintesCours::JoursMaximum, Geometrie.NombreJours);
  const auto n = static_cast<std::size_t>(JoursInfos_) * static_cast<std::size_t>(index.Nombre());
  InfosDJ_.resize(n);
  InfosDP_.resize(n);
  ViderInfosDJ();
  ViderInfosDP();
}

// Cells run day by day, with one cell per week of the index: for 3 weeks, day 2 and rank 1 give 2
// * 3 + 1 = 7.
std::size_t TContexteContraintesCours::Cellule(int jour, int semaine) const {
  const int rang = Index_.Rang(semaine);
  ZEM_ASSERT(jour >= 0 && jour < JoursInfos_ && rang >= 0);
  return static_cast<std::size_t>(jour) * static_cast<std::size_t>(Index_.Nombre()) +
         static_cast<std::size_t>(rang);
}

void TContexteContraintesCours::CreerTableLiens() {
  // A table still shared with a copy of the context stays the copy's.
  if (TableLiens_ != nullptr && TableLiens_.use_count() == 1)
    TableLiens_->Vider();
  else
    TableLiens_ = std::make_shared<TTableLiens>(Geometrie.PlacesParJour);
  LienCourant_ = -1;
}

void TContexteContraintesCours::DetruireTableLiens() {
  TableLiens_.reset();
  LienCourant_ = -1;
}

bool TContexteContraintesCours::MemeFamille(std::uint32_t a, std::uint32_t b) const {
  return Modele_->CoursPere[a] == Modele_->CoursPere[b];
}

void TContexteContraintesCours::AjouterLien(std::uint32_t cours, std::uint32_t lien) {
  const TModelePlacement& m = *Modele_;
  if (TableLiens_ == nullptr || !m.EstCours(cours) || lien == 0 || lien >= m.LienCours.size())
    return;
  const TTableLiens::TCle cle{cours, m.LienGenre[lien], m.LienRessource[lien]};
  const int rang = TableLiens_->Inserer(cle);
  // The key already has a record, filled when it was inserted, so there is nothing to gather
  // again.
  if (rang < 0) return;
  const std::span<TSemaines> semaines = TableLiens_->Semaines(rang);
  if (m.Parente[cours] == CoursParent) {
    for (std::uint32_t fils : m.Enfants(cours))
      if (m.RessourceDansCours(fils, cle.GenreRessource, cle.Ressource, m.LienSemaines[lien],
                               false))
        AjouterSemainesLien(fils, semaines);
  } else {
    AjouterSemainesLien(cours, semaines);
  }
}

void TContexteContraintesCours::AjouterSemainesLien(std::uint32_t lie,
                                                    std::span<TSemaines> semaines) const {
  const TModelePlacement& m = *Modele_;
  const std::uint32_t evalue = Cours;
  if (!m.EstCours(lie) || !m.EstCours(evalue)) return;
  const bool remplacement = (Drapeaux & RemplacementRessource) != 0;
  const bool evaluePere = m.Parente[evalue] == CoursParent;
  const std::int32_t ppd = Geometrie.PlacesParJour;
  const std::int32_t placeLie = m.Parente[lie] == CoursFils ? PlaceCours(lie) : m.Place[lie];
  if (ppd <= 0 || placeLie < 0 || placeLie >= Geometrie.PlacesParSemaine) return;
  // Only the position within the day is kept: the record does not tell on which day the linked
  // course stands.
  const std::int32_t d = placeLie % ppd;
  const std::int32_t f = m.Duree[lie];
  auto ajouter = [&](std::uint32_t e) {
    if (remplacement) {
      if (!m.RessourceDansCours(lie, Genre, Ressource, Hebdo::Annee, false)) return;
    } else if ((m.Parente[e] == CoursFils || m.Parente[lie] == CoursFils) && MemeFamille(e, lie)) {
      // The courses of one family are arranged by their offsets in it, not
      // by this overlap.
      return;
    }
    // When the evaluated parent covers both periods, a child in one period cannot meet a linked
    // course in the other, so no start is marked. If either of the two is itself SemaineAB, they
    // can meet and the overlap is computed.
    if (evaluePere && m.Periode[evalue] == SemaineAB && m.Periode[e] != m.Periode[lie] &&
        m.Periode[e] != SemaineAB && m.Periode[lie] != SemaineAB)
      return;
    const std::int32_t a = m.Duree[e];
    const std::int32_t decalage =
        evaluePere && m.Parente[e] == CoursFils && m.CoursPere[e] == evalue ? m.Place[e] : 0;
    // A start i of a course of length a overlaps the linked course, which fills [d, d + f), when d
    // - a < i < d + f. With d = 4, f = 2 and a = 3, the starts are 2 to 5. For a child set 1 place
    // after its parent's start, they are stored as parent starts 1 to 4; those that fall outside
    // the day's record are dropped.
    for (std::int32_t i = std::max(d - a + 1, 0); i <= d + f - 1; ++i)
      if (i >= decalage && i - decalage < static_cast<std::int32_t>(semaines.size()))
        semaines[static_cast<std::size_t>(i - decalage)] |= m.DomaineCours[lie];
  };
  // A parent is tested through its children, each with its own length and offset. Under
  // replacement it counts as a single block of its own length, with no offset.
  if (evaluePere && !remplacement) {
    for (std::uint32_t fils : m.Enfants(evalue)) ajouter(fils);
  } else {
    ajouter(evalue);
  }
}

bool TContexteContraintesCours::ChercherLien(std::uint32_t lien) {
  // Reset first, so that a failed search leaves no current record and SemainesLien returns an
  // empty span.
  LienCourant_ = -1;
  const TModelePlacement& m = *Modele_;
  if (TableLiens_ == nullptr || TableLiens_->Nombre() == 0 || lien == 0 ||
      lien >= m.LienCours.size())
    return false;
  const std::uint32_t c = m.LienCours[lien];
  if (!m.EstCours(c)) return false;
  // This must rebuild the key AjouterLien inserted: a course of another family is found under its
  // CoursPere, one of the evaluated course's family under its own number.
  const std::uint32_t cours = m.CoursPere[c] != CoursPere ? m.CoursPere[c] : c;
  LienCourant_ = TableLiens_->Chercher({cours, m.LienGenre[lien], m.LienRessource[lien]});
  return LienCourant_ >= 0;
}

std::span<const TSemaines> TContexteContraintesCours::SemainesLien() const {
  if (TableLiens_ == nullptr || LienCourant_ < 0) return {};
  return std::as_const(*TableLiens_).Semaines(LienCourant_);
}

void TContexteContraintesCours::ViderInfosDJ() {
  for (TypeInfoDJ& info : InfosDJ_) {
    info.FinMatin = 0;
    info.DebutApresMidi = 0;
    // Clearing keeps the vectors' capacity, so the next evaluation can refill them without
    // allocating.
    info.FenetresDemiPension.clear();
    info.RepartitionsDemiJournees.clear();
  }
}

void TContexteContraintesCours::ViderInfosDP() {
  std::fill(InfosDP_.begin(), InfosDP_.end(), TypeInfoDP{});
}

void TContexteContraintesCours::Copier(const TContexteContraintes& autre) {
  TContexteContraintes::Copier(autre);
  // The sums of another walk are not this context's.
  OublierSommesJours();
  const auto* cours = dynamic_cast<const TContexteContraintesCours*>(&autre);
  // A context of another kind supplies the generic fields only; the course fields here keep their
  // values.
  if (cours == nullptr) return;
  Modele_ = cours->Modele_;
  TableLiens_ = cours->TableLiens_;
  LienCourant_ = cours->LienCourant_;
  Parente = cours->Parente;
  CoursPere = cours->CoursPere;
  Periode = cours->Periode;
  JourEvalue = cours->JourEvalue;
  SemainesPlace = cours->SemainesPlace;
  Site = cours->Site;
  ParentNonPlace = cours->ParentNonPlace;
  Matieres = cours->Matieres;
  MaxLiens = cours->MaxLiens;
  // The index, the day count and both tables must be copied together, since Cellule computes its
  // offsets from the first two.
  Index_ = cours->Index_;
  JoursInfos_ = cours->JoursInfos_;
  InfosDP_ = cours->InfosDP_;
  InfosDJ_ = cours->InfosDJ_;
}

namespace WinContexteContraintesCours {

void CumulerRepartition(TRepartitionDemiJournees& a, const TRepartitionDemiJournees& b) {
  // Counts of places, far below the 32-bit limits: a sum wraps on purpose
  // rather than overflowing.
  for (std::size_t i = 0; i < a.Compteurs.size(); ++i)
    a.Compteurs[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(a.Compteurs[i]) +
                                               static_cast<std::uint32_t>(b.Compteurs[i]));
}

}  // namespace WinContexteContraintesCours

}  // namespace zem
