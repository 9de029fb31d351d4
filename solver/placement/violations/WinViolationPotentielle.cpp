/*
 * Describes a limit that a course may pass and measures what the course, at its place, brings to
 * that violation. A factory picks the class from the constraint type; Evaluer then fills a
 * contribution made of weeks, a measure and, for pairs, the other course. The derived classes
 * mostly run the base evaluation first and then narrow its weeks or rewrite its measure, so they
 * rely on the place it writes into the context. A contribution without weeks means that the course
 * brings nothing.
 */
#include "solver/placement/violations/WinViolationPotentielle.h"

#include <algorithm>
#include <vector>

namespace zem {

namespace {

using WinParametresEvaluation::IntervallesSeRencontrent;

// Weeks and the bounds of the time range are left out of the comparison: two violations that
// differ only there are the same one, and their weeks can be merged.
bool MemeCleViolation(const TCleViolation& a, const TCleViolation& b) {
  return a.GenreRessource == b.GenreRessource && a.Ressource == b.Ressource &&
         a.PremierJour == b.PremierJour && a.DernierJour == b.DernierJour && a.Plage == b.Plage &&
         a.TypeContrainte == b.TypeContrainte && a.ContrainteMatiere == b.ContrainteMatiere;
}

// The weeks of a kind of weeks at a given place; a fortnight course not yet
// given its half has none.
TSemaines SemainesDuGenreDeSemaine(const TModelePlacement& m, std::uint8_t periode) {
  return periode == SemaineQ ? 0 : m.DomaineDeSemaine(periode);
}

// The weeks a course may contribute in: those it could take at the given
// place, or its own.
TSemaines SemainesDuContexteViolation(const TContexteViolation& c, std::uint32_t cours) {
  const TModelePlacement& m = *c.Modele;
  if (!m.EstCours(cours)) return 0;
  // When a place is given, the weeks are the potential ones cut to the period, which leaves
  // nothing for a period of SemaineQ; otherwise the course's own weeks are taken.
  return c.PlaceDonnee ? m.DomainePotentiel[cours] & SemainesDuGenreDeSemaine(m, c.Periode)
                       : m.DomaineCours[cours];
}

// Number 0 stands for no constraint. The pointer leads into the model's own vector, so it lasts
// only as long as that vector is unchanged.
const TContrainteMatiereModele* ContrainteMatiereDeNumero(const TModelePlacement& m,
                                                  std::uint32_t numero) {
  if (numero == 0) return nullptr;
  const auto it =
      std::find_if(m.ContraintesMatieres.begin(), m.ContraintesMatieres.end(),
                   [numero](const TContrainteMatiereModele& x) { return x.Numero == numero; });
  return it == m.ContraintesMatieres.end() ? nullptr : &*it;
}

// Gives each class a plain function with the same signature, so that the factory can store its
// address in a table.
template <class T>
std::unique_ptr<TViolationPotentielle> CreerViolationDe(const TDescripteurViolation& d) {
  return std::make_unique<T>(d);
}

}  // namespace

// ---------------------------------------------------------------------------
// TViolationPotentielle

TViolationPotentielle::TViolationPotentielle(const TDescripteurViolation& d)
    : Semaines(d.Semaines),
      DebutDP(d.DebutDP),
      LongueurDP(d.LongueurDP),
      DebutPlage(d.DebutPlage),
      LongueurPlage(d.LongueurPlage) {
  Cle.GenreRessource = d.GenreRessource;
  Cle.Ressource = d.Ressource;
  Cle.PremierJour = static_cast<std::uint32_t>(d.PremierJour);
  Cle.DernierJour = static_cast<std::uint32_t>(d.DernierJour);
  Cle.Plage = d.Plage;
  Cle.TypeContrainte = d.TypeContrainte;
  Cle.ContrainteMatiere = d.ContrainteMatiere;
}

bool TViolationPotentielle::EstEgale(const TViolationPotentielle& autre) const {
  return MemeCleViolation(Cle, autre.Cle);
}

// Counts the places shared by the course and the range, both taken as start and length with the
// end excluded. For a range at 10 of length 4, a course at 8 lasting 3 shares 1 place (8 + 3 -
// 10), and one at 12 lasting 5 shares 2 (10 + 4 - 12).
std::uint32_t TViolationPotentielle::NombrePlacesDansPlage(std::int32_t duree,
                                                          std::int32_t place) const {
  // Widened to 64 bits so that the sums of start and length cannot overflow.
  const std::int64_t a = place, d = duree, c = DebutPlage, l = LongueurPlage;
  if (a >= c + l || c >= a + d) return 0;
  return static_cast<std::uint32_t>(a < c ? std::min(l, a + d - c) : std::min(d, c + l - a));
}

// Joins the weeks of each link whose resource overlaps the given one; an exact match is not
// required. The result is 0 when the course has no such link.
TSemaines TViolationPotentielle::SemainesRessourceDansCours(const TModelePlacement& m,
                                                            std::uint32_t cours,
                                                            std::uint8_t genre,
                                                            std::uint32_t ressource,
                                                            TSemaines semaines) {
  TSemaines s = 0;
  for (const std::uint32_t lien : m.LiensDuCours(cours))
    if (m.RessourcesSeChevauchent(genre, ressource, m.LienGenre[lien], m.LienRessource[lien]))
      s |= m.LienSemaines[lien];
  return s & semaines & Hebdo::Annee;
}

// Looser than EstEgale: the type must match but the resources need only overlap, and days, range
// and subject constraint are ignored.
bool TViolationPotentielle::ConcerneRessource(const TModelePlacement& m,
                                              const TViolationPotentielle& v,
                                              const TCleViolation& cle) {
  return v.Cle.TypeContrainte == cle.TypeContrainte &&
         m.RessourcesSeChevauchent(v.Cle.GenreRessource, v.Cle.Ressource, cle.GenreRessource,
                                   cle.Ressource);
}

void TViolationPotentielle::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                    TContributionViolation& x) const {
  // Both outputs are cleared before any test, so each early return leaves an empty contribution
  // and no master.
  x = {};
  maitre = 0;
  const TModelePlacement& m = *c.Modele;
  if (!m.EstCours(c.Cours)) return;
  // The place found is written back into the context, where the half-day and lunch classes read it
  // after calling this method.
  if (!c.PlaceDonnee) c.Place = m.PlaceCours(c.Cours);
  const std::int32_t duree = m.Duree[c.Cours];
  // A negative place or an empty duration must be caught before the casts to unsigned, which would
  // turn it into a huge position.
  if (c.Place < 0 || duree <= 0 ||
      !IntervallesSeRencontrent(static_cast<std::uint32_t>(c.Place),
                                static_cast<std::uint32_t>(duree), DebutPlage, LongueurPlage))
    return;
  // A week counts only if the violation covers it, a link ties the course to the resource in it,
  // and the course may take place in it.
  x.Semaines = Semaines &
               SemainesRessourceDansCours(m, c.Cours, Cle.GenreRessource, Cle.Ressource,
                                          Hebdo::Annee) &
               SemainesDuContexteViolation(c, c.Cours);
  if (x.Semaines == 0) return;
  const std::uint32_t n = NombrePlacesDansPlage(duree, c.Place);
  x.Mesure.Octets[0] = n;
  // A limit on either half-day counts the lunch range twice: a course over
  // it holds both halves.
  const bool avecFenetre = DebutDP >= 0 && DebutDP < m.Geometrie.PlacesParSemaine;
  if (Cle.Plage == PlageDemiJournee && avecFenetre && n > 0 &&
      IntervallesSeRencontrent(static_cast<std::uint32_t>(c.Place),
                               static_cast<std::uint32_t>(duree),
                               static_cast<std::uint32_t>(DebutDP),
                               static_cast<std::uint32_t>(std::max(LongueurDP, 0))))
    x.Mesure.Octets[0] = 2 * n - 1;
}

// ---------------------------------------------------------------------------
// Pairs of courses

TViolationMaitreEsclave::TViolationMaitreEsclave(const TDescripteurViolation& d)
    : TViolationPotentielle(d), Maitre(d.Maitre), Esclave(d.Esclave) {}

// The same key is not enough for a pair: both courses must match in the same roles, and a
// violation that is not a pair is never equal to one.
bool TViolationMaitreEsclave::EstEgale(const TViolationPotentielle& autre) const {
  const auto* paire = dynamic_cast<const TViolationMaitreEsclave*>(&autre);
  return paire != nullptr && TViolationPotentielle::EstEgale(autre) && paire->Maitre == Maitre &&
         paire->Esclave == Esclave;
}

void TViolationMaitreEsclave::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                      TContributionViolation& x) const {
  const TModelePlacement& m = *c.Modele;
  // The master goes through the full evaluation and names the slave as accomplice. The test
  // against 0 keeps an unset course from matching an unset master.
  if (c.Cours != 0 && c.Cours == Maitre) {
    TViolationPotentielle::Evaluer(c, maitre, x);
    x.NumeroCompliceEsclave = Esclave;
    x.NumeroPereCompliceEsclave = m.EstCours(Esclave) ? m.CoursPere[Esclave] : 0;
    return;
  }
  x = {};
  maitre = 0;
  // A course that is neither of the two leaves with the empty contribution set just above.
  if (c.Cours == 0 || c.Cours != Esclave) return;
  // The slave: its weeks and its master, no measure; the pair is recorded
  // from the master's side.
  if (!c.PlaceDonnee) c.Place = m.PlaceCours(c.Cours);
  x.Semaines = SemainesDuContexteViolation(c, c.Cours);
  maitre = Maitre;
}

void TViolationSuccessionMatiere::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                          TContributionViolation& x) const {
  TViolationMaitreEsclave::Evaluer(c, maitre, x);
  if (x.Semaines == 0) return;
  const TModelePlacement& m = *c.Modele;
  TSemaines s1 = 0, s2 = 0, inutile = 0;
  if (const TContrainteMatiereModele* cm = ContrainteMatiereDeNumero(m, Cle.ContrainteMatiere)) {
    WinDefViolations::SemainesMatieresContrainteCours(m, c.Cours, *cm, c.PlaceDonnee, c.Periode,
                                                      s1, inutile);
    WinDefViolations::SemainesMatieresContrainteCours(m, Esclave, *cm, c.PlaceDonnee, c.Periode,
                                                      inutile, s2);
  }
  // The first subject has to be taught by the evaluated course and the second by the slave in the
  // same week: weeks 3 to 5 against 4 to 6 leave 4 and 5. If the constraint is not found, both
  // masks stay 0 and no week is left.
  x.Semaines &= s1 & s2;
  x.Mesure.Octets[0] = 1;
}

void TViolationSite::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                             TContributionViolation& x) const {
  TViolationMaitreEsclave::Evaluer(c, maitre, x);
  // A pair counts for one, however many places the course holds in the range.
  x.Mesure.Octets[0] = 1;
}

// ---------------------------------------------------------------------------
// Subjects, weights, half-days, lunch services

void TViolationCumulMatiere::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                     TContributionViolation& x) const {
  TViolationPotentielle::Evaluer(c, maitre, x);
  if (x.Semaines == 0) return;
  const TModelePlacement& m = *c.Modele;
  const TContrainteMatiereModele* cm = ContrainteMatiereDeNumero(m, Cle.ContrainteMatiere);
  // Without its constraint there are no subjects to compare, so the weeks are emptied; the measure
  // is left as it was.
  if (cm == nullptr) {
    x.Semaines = 0;
    return;
  }
  TSemaines s1 = 0, s2 = 0;
  WinDefViolations::SemainesMatieresContrainteCours(m, c.Cours, *cm, c.PlaceDonnee, c.Periode, s1,
                                                    s2);
  std::vector<std::uint32_t> matieres;
  // Teaching the subject somewhere is not enough: it must be among those the course gives to the
  // violation's resource, so the masks found above are checked against this list.
  m.MatieresPourRessource(c.Cours, Cle.GenreRessource, Cle.Ressource, matieres, x.Semaines);
  const auto enseigne = [&](std::uint32_t matiere) {
    return std::find(matieres.begin(), matieres.end(), matiere) != matieres.end();
  };
  if (!enseigne(cm->Matiere1)) s1 = 0;
  if (!enseigne(cm->Matiere2)) s2 = 0;
  // One of the two subjects is enough here, whereas a succession needs both.
  x.Semaines &= s1 | s2;
}

void TViolationIncompatibiliteMatiere::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                               TContributionViolation& x) const {
  TViolationCumulMatiere::Evaluer(c, maitre, x);
  // A course counts once however long it is: 3 places become 1, while 0 stays 0.
  if (x.Mesure.Octets[0] > 0) x.Mesure.Octets[0] = 1;
}

void TViolationPoidsPedagogiques::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                          TContributionViolation& x) const {
  TViolationPotentielle::Evaluer(c, maitre, x);
  const TModelePlacement& m = *c.Modele;
  if (!m.EstCours(c.Cours)) return;
  std::int32_t poids = 0;
  // Only links to exactly this resource count, not overlapping ones, and the largest weight wins.
  // Without such a link the weight is 0, and so is the measure.
  for (const std::uint32_t lien : m.LiensDuCours(c.Cours))
    if (m.LienGenre[lien] == Cle.GenreRessource && m.LienRessource[lien] == Cle.Ressource)
      poids = std::max(poids, m.LienPoids[lien]);
  // The stored measure is one byte: the weighted count is kept to its low byte.
  const std::uint32_t places = x.Mesure.Octets[0] & 0xFFu;
  // A weight of 2 over 3 places gives 6.
  x.Mesure.Octets[0] = (static_cast<std::uint32_t>(poids) * places) & 0xFFu;
}

void TViolationRepartitionDemiJournees::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                                TContributionViolation& x) const {
  TViolationPotentielle::Evaluer(c, maitre, x);
  // The count of places made by the base class is dropped, because the measure now holds marks for
  // each part of each day.
  x.Mesure = {};
  const TModelePlacement& m = *c.Modele;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  if (!m.EstCours(c.Cours) || ppj <= 0 || c.Place < 0) return;
  const std::int32_t e = c.Place % ppj, j = c.Place / ppj, d = m.Duree[c.Cours];
  // Keeps the index below within seven days of three marks, 21 in all.
  if (j < 0 || j >= 7) return;
  const std::int32_t m1 = m.Parametres.DebutDemiPension, m2 = m.Parametres.FinDemiPension;
  // Each day has three marks in a row, for before, during and after the lunch range: day 2 uses 6,
  // 7 and 8.
  const std::size_t k = static_cast<std::size_t>(3 * j);
  // With the lunch range from 8 to 10, a course at 7 lasting 4 ends at 11 and sets all three
  // marks. The bounds are strict on the touching side, so a course that ends exactly at 8 sets
  // only the first.
  x.Mesure.Octets[k] = e < m1 ? 1 : 0;
  x.Mesure.Octets[k + 1] = m1 < e + d && e < m2 ? 1 : 0;
  x.Mesure.Octets[k + 2] = m2 < e + d ? 1 : 0;
}

void TViolationDemiPension::Evaluer(TContexteViolation& c, std::uint32_t& maitre,
                                    TContributionViolation& x) const {
  TViolationPotentielle::Evaluer(c, maitre, x);
  // The single count gives way to one mark for each lunch service touched.
  x.Mesure.Octets[0] = 0;
  const TModelePlacement& m = *c.Modele;
  const std::int32_t ppj = m.Geometrie.PlacesParJour;
  bool service = false;
  if (m.EstCours(c.Cours) && ppj > 0 && c.Place >= 0) {
    const std::int32_t e = c.Place % ppj, d = m.Duree[c.Cours];
    for (std::size_t s = 0; s < m.Parametres.ServicesDemiPension.size(); ++s) {
      const auto& sv = m.Parametres.ServicesDemiPension[s];
      // Inactive or empty services are passed over, and the order of the bounds is checked before
      // their difference is cast to unsigned.
      if (!sv.ServiceActif || d <= 0 || sv.FinService <= sv.DebutService || e < 0) continue;
      if (IntervallesSeRencontrent(static_cast<std::uint32_t>(e), static_cast<std::uint32_t>(d),
                                   static_cast<std::uint32_t>(sv.DebutService),
                                   static_cast<std::uint32_t>(sv.FinService - sv.DebutService))) {
        x.Mesure.Services[s] = 1;
        service = true;
      }
    }
  }
  // A course that touches no active service contributes nothing, even if the base evaluation found
  // weeks for it.
  if (!service) x.Semaines = 0;
}

// ---------------------------------------------------------------------------
// The factory

void TFabriqueViolations::EnregistrerClasse(std::initializer_list<std::uint8_t> types,
                                            TCreateur createur) {
  // Types beyond the table are ignored, and registering a type again replaces its earlier creator.
  for (const std::uint8_t t : types)
    if (t < NombreTypes) Classes_[t] = createur;
}

// A type with no creator, or beyond the table, gets the base class, so the caller always receives
// an object.
std::unique_ptr<TViolationPotentielle> TFabriqueViolations::Creer(
    const TDescripteurViolation& d) const {
  const TCreateur createur = d.TypeContrainte < NombreTypes ? Classes_[d.TypeContrainte] : nullptr;
  return createur != nullptr ? createur(d) : std::make_unique<TViolationPotentielle>(d);
}

namespace WinDefViolations {

const TFabriqueViolations& FabriqueViolations() {
  // Built once, at the first call, then shared as a constant. Types 4 to 11 can be relaxed too but
  // have no class of their own here, so Creer gives them the base violation.
  static const TFabriqueViolations fabrique = [] {
    TFabriqueViolations f;
    f.EnregistrerClasse({21, 22, 23, 24, 25, 26, 27, 28}, &CreerViolationDe<TViolationCumulMatiere>);
    f.EnregistrerClasse({33, 34, 35, 36}, &CreerViolationDe<TViolationPoidsPedagogiques>);
    f.EnregistrerClasse({14}, &CreerViolationDe<TViolationSuccessionMatiere>);
    f.EnregistrerClasse({15, 16, 17, 18, 19}, &CreerViolationDe<TViolationIncompatibiliteMatiere>);
    f.EnregistrerClasse({37, 38}, &CreerViolationDe<TViolationSite>);
    f.EnregistrerClasse({12, 13}, &CreerViolationDe<TViolationRepartitionDemiJournees>);
    f.EnregistrerClasse({40}, &CreerViolationDe<TViolationDemiPension>);
    return f;
  }();
  return fabrique;
}

// Fills s1 and s2 with the weeks in which the course teaches the first and the second subject of
// the constraint. The subject may come from the course, from its father or from a subject line of
// one of its links.
void SemainesMatieresContrainteCours(const TModelePlacement& m, std::uint32_t cours,
                                     const TContrainteMatiereModele& cm, bool placeDonnee,
                                     std::uint8_t periode, TSemaines& s1, TSemaines& s2) {
  s1 = 0;
  s2 = 0;
  if (!m.EstCours(cours)) return;
  // A course that has no weeks yet falls back on its potential ones for the period, as if its
  // place were given.
  const TSemaines base = placeDonnee || m.DomaineCours[cours] == 0
                             ? m.DomainePotentiel[cours] & m.DomaineDeSemaine(periode)
                             : m.DomaineCours[cours];
  // The father counts only for a course marked as CoursFils whose father exists in the model; 0
  // means none.
  const std::uint32_t pere =
      m.Parente[cours] == CoursFils && m.EstCours(m.CoursPere[cours]) ? m.CoursPere[cours] : 0;
  const std::uint32_t matierePere = pere != 0 ? m.Matiere[pere] : 0;
  // Subject 0 is no subject: it names nothing.
  const auto enseigne = [&](std::uint32_t matiere) {
    return matiere != 0 && (m.Matiere[cours] == matiere || (pere != 0 && matierePere == matiere));
  };
  if (enseigne(cm.Matiere1)) s1 = base;
  if (enseigne(cm.Matiere2)) s2 = base;
  // A link teaching one of the subjects to its resource (its subject line).
  for (const std::uint32_t lien : m.LiensDuCours(cours)) {
    // The last field is 0 so that the search lands on the first line of this course and resource.
    // It needs LignesMatieres to be sorted by course, kind and resource; the loop stops as soon as
    // one of them changes.
    const TModelePlacement::TLigneMatiere cle{cours, m.LienGenre[lien], m.LienRessource[lien], 0};
    for (auto it = std::lower_bound(m.LignesMatieres.begin(), m.LignesMatieres.end(), cle);
         it != m.LignesMatieres.end() && it->Cours == cours && it->Genre == cle.Genre &&
         it->Ressource == cle.Ressource;
         ++it) {
      // Without this test, a constraint whose second subject is 0 would match a line that has no
      // subject.
      if (it->Matiere == 0) continue;
      // The link's weeks are added as they are, without being cut to the base weeks; the callers
      // here intersect the result with the weeks of the contribution.
      if (it->Matiere == cm.Matiere1) s1 |= m.LienSemaines[lien];
      if (it->Matiere == cm.Matiere2) s2 |= m.LienSemaines[lien];
    }
  }
}

}  // namespace WinDefViolations
}  // namespace zem
