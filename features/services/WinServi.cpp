/*
 * Builds the rows of a services tree from the extracted teaching courses, by teacher or by class
 * according to ModeClasses, and answers questions about their display and selection.
 * CalculerServices drives it: it empties the rows and the name tables, makes one row per course
 * key, ranks the names, adds the aggregate rows, sorts the tree and derives the display order.
 * Rows refer to names, and the order vectors to rows, by numbers that start at 1, with 0 for none.
 * These vectors and tables are shared by the whole namespace, so a change of rows must be followed
 * by a new tree order and then a new display order.
 */
#include "features/services/WinServi.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "framework/Crochets.h"
#include "framework/TexteLocale.h"
#include "framework/Times.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/forecast/WinRelationDisciplineStructurePRV.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "ui/courses/WinPreci.h"

namespace zem::WinServi {

// ---- Name tables

template <class T>
std::uint32_t TTableNoms<T>::Trouver(const T& cle) const {
  // tries_ holds article numbers in name order while articles_ keeps them in order of arrival, so
  // the search goes through n - 1 into articles_. lower_bound stops at the first article not
  // before the key, and a second comparison tells a match from a mere neighbour.
  const auto it = std::lower_bound(tries_.begin(), tries_.end(), cle,
                                   [this](std::uint32_t n, const T& c) {
                                     return comparer_(articles_[n - 1], c) < 0;
                                   });
  if (it != tries_.end() && comparer_(articles_[*it - 1], cle) == 0) return *it;
  return 0;
}

// Numbers already given out stay valid, because a new article goes to the end of articles_ and the
// sorted position is kept in tries_ alone. With "Maths" inserted first and "Anglais" second, the
// numbers are 1 and 2, tries_ is {2, 1}, and the ranks are 2 and 1.
template <class T>
std::uint32_t TTableNoms<T>::Inserer(const T& article) {
  const auto it = std::lower_bound(tries_.begin(), tries_.end(), article,
                                   [this](std::uint32_t n, const T& c) {
                                     return comparer_(articles_[n - 1], c) < 0;
                                   });
  // An article that compares equal is not stored: the caller gets the number of the one already
  // there, with its older contents.
  if (it != tries_.end() && comparer_(articles_[*it - 1], article) == 0) return *it;
  articles_.push_back(article);
  const auto n = static_cast<std::uint32_t>(articles_.size());
  // The iterator found above is still good here, since the push_back touched articles_ and not
  // tries_.
  tries_.insert(it, n);
  // One insertion can shift the rank of many others, so the ranks are dropped and Rang makes them
  // again when next asked.
  rangs_.clear();
  return n;
}

// Gives an article's place in name order, from 1. Ranks are built for the whole table on the first
// request after an insertion; the size test is what detects that they are out of date. A rank read
// before a later insertion may no longer be right.
template <class T>
std::uint32_t TTableNoms<T>::Rang(std::uint32_t n) const {
  if (n == 0 || n > articles_.size()) return 0;
  if (rangs_.size() != articles_.size()) {
    rangs_.assign(articles_.size(), 0);
    for (std::size_t i = 0; i < tries_.size(); ++i)
      rangs_[tries_[i] - 1] = static_cast<std::uint32_t>(i + 1);
  }
  return rangs_[n - 1];
}

namespace {

namespace L = WinRelationCoursRessource;
using WinDomaine::AnneeComplete;

int Comparer(std::string_view a, std::string_view b) { return ComparerTexteLocale(a, b, true); }

// The name alone decides, so two disciplines with the same name share one article and hence one
// row of the tree.
int ComparerDisciplines(const TDiscipline& a, const TDiscipline& b) {
  return Comparer(a.Nom.str(), b.Nom.str());
}
int ComparerProfesseurs(const TNomProfesseur& a, const TNomProfesseur& b) {
  if (const int c = Comparer(a.Libelle, b.Libelle)) return c;
  // Two teachers of the same name stay apart.
  return a.Numero < b.Numero ? -1 : a.Numero > b.Numero ? 1 : 0;
}
// The class name comes first so that a part is sorted next to its class. Groups and classes carry
// their own name as NomDeClasse. The record number settles the last ties, keeping resources with
// the same names apart.
int ComparerRessources(const TNomRessource& a, const TNomRessource& b) {
  if (const int c = Comparer(a.NomDeClasse, b.NomDeClasse)) return c;
  if (a.Genre != b.Genre) return a.Genre < b.Genre ? -1 : 1;
  if (const int c = Comparer(a.Nom, b.Nom)) return c;
  return a.Numero < b.Numero ? -1 : a.Numero > b.Numero ? 1 : 0;
}
// The record number takes no part, so subjects with the same label and code share one article.
int ComparerMatieres(const TNomMatiere& a, const TNomMatiere& b) {
  if (const int c = Comparer(a.Libelle, b.Libelle)) return c;
  return Comparer(a.Code, b.Code);
}

// Course rows hold article numbers of these four tables, not the base's record numbers, so
// emptying a table makes the rows built on it meaningless.
TTableNoms<TDiscipline> disciplines_(&ComparerDisciplines);
TTableNoms<TNomProfesseur> professeurs_(&ComparerProfesseurs);
TTableNoms<TNomRessource> ressources_(&ComparerRessources);
TTableNoms<TNomMatiere> matieres_(&ComparerMatieres);
// The name records already met, by the base's record numbers (the lookups
// of a computation without comparing names again).
std::map<std::uint32_t, std::uint32_t> parProfesseur_, parMatiere_, parDiscipline_;
// The kind is part of the key because a record number alone does not tell a group from a class or
// a part.
std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> parRessource_;

// Keeps the list ascending and without duplicates, which the binary searches made on it later
// depend on.
void InsererTrie(std::uint32_t v, std::vector<std::uint32_t>& liste) {
  const auto it = std::lower_bound(liste.begin(), liste.end(), v);
  if (it == liste.end() || *it != v) liste.insert(it, v);
}

std::string Coupe(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

// ---- Rows

std::vector<TLigneService> lignes_;
std::vector<std::uint32_t> arborescence_;  // tree order
std::vector<std::uint32_t> affichage_;     // display order
// The inverse of affichage_: the display rank of row n is at n - 1.
std::vector<std::uint32_t> rangAffichage_;  // by row, from 1
// The inverse of arborescence_: the place, counted from 0, of row n is at n - 1.
std::vector<std::size_t> placeArborescence_;
// The first visibles_ entries of affichage_ are the visible rows; the hidden ones follow.
std::uint32_t visibles_ = 0;
TTotaux totaux_;

// The order of the tree: ranks, linked ranks, modality, base, course, then
// the records themselves.
bool AvantDansArborescence(const TLigneService& a, const TLigneService& b) {
  // An aggregate row leaves its deeper fields at zero, so it comes before the rows it heads. With
  // the same discipline rank, a PremierRang of 0 (discipline) goes before 3 (teacher); then a
  // RangMatiere of 0 goes before a subject's, and a Cours of 0 before a course's.
  // SelectionDesLignes walks down from a row and relies on this.
  return std::tie(a.RangDiscipline, a.PremierRang, a.RangRessource, a.RangMatiere, a.RangsLiees,
                  a.Modalite, a.Base, a.Cours, a.Discipline, a.Ressource, a.Matiere) <
         std::tie(b.RangDiscipline, b.PremierRang, b.RangRessource, b.RangMatiere, b.RangsLiees,
                  b.Modalite, b.Base, b.Cours, b.Discipline, b.Ressource, b.Matiere);
}

void TrierArborescence() {
  arborescence_.resize(lignes_.size());
  for (std::size_t i = 0; i < lignes_.size(); ++i) arborescence_[i] = static_cast<std::uint32_t>(i + 1);
  std::stable_sort(arborescence_.begin(), arborescence_.end(), [](std::uint32_t a, std::uint32_t b) {
    return AvantDansArborescence(lignes_[a - 1], lignes_[b - 1]);
  });
  // Turns the order round so that a row's place is found without a search.
  placeArborescence_.assign(lignes_.size(), 0);
  for (std::size_t i = 0; i < arborescence_.size(); ++i) placeArborescence_[arborescence_[i] - 1] = i;
}

// A course row's key, before ranking: the rows of one key are one row.
using TCleCours = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>,
                             std::uint32_t, std::int32_t, std::uint32_t>;

// Lives for one calculation and leads from a course key to the number of the row already made for
// it.
struct TCalcul {
  std::map<TCleCours, std::uint32_t> cours;
};

// Adds the durations and nothing else: the weighting, the alternation and the other references
// stay those of the row that was there first.
void Ajouter(TLigneService& a, const TLigneService& b) {
  a.DureeEnseignee += b.DureeEnseignee;
  a.DureePonderee += b.DureePonderee;
  a.Ecart += b.Ecart;
  a.NonAssure += b.NonAssure;
}

// Returns the new row's number, from 1. The vector may move its contents when it grows, so a
// reference to a row taken before this call must not be used after it.
std::uint32_t NouvelleLigne(TLigneService ligne) {
  lignes_.push_back(std::move(ligne));
  return static_cast<std::uint32_t>(lignes_.size());
}

// Linked resources are sorted and stripped of duplicates before they enter the key; otherwise the
// same set met in another order would make a second row. When the key is known, the durations are
// added to the existing row: a teacher linked to a course by two links of 1000 and 500 gets one
// row of 1500 if the rest of the key agrees.
void AjouterLigneCours(TCalcul& calcul, TLigneService ligne) {
  std::sort(ligne.Liees.begin(), ligne.Liees.end());
  ligne.Liees.erase(std::unique(ligne.Liees.begin(), ligne.Liees.end()), ligne.Liees.end());
  TCleCours cle{ligne.Discipline, ligne.Ressource, ligne.Matiere, ligne.Liees,
                ligne.Modalite,   ligne.Base,      ligne.Cours};
  const auto it = calcul.cours.find(cle);
  if (it != calcul.cours.end()) {
    Ajouter(lignes_[it->second - 1], ligne);
    return;
  }
  calcul.cours.emplace(std::move(cle), NouvelleLigne(std::move(ligne)));
}

// The courses the rows come from: the extracted teaching courses of the
// displayed period in the course list's order, a parent standing for its
// children.
std::vector<std::uint32_t> CoursPris() {
  std::vector<std::uint32_t> pris;
  const auto vue = WinCours::Unite().Vue();
  if (!vue.Handle()) return pris;
  std::vector<std::uint32_t> peres;
  for (auto c = WinCours::Unite().Vue().Curseur(WinCours::IndexTri); c.Suivant();) {
    const TCours& k = *c;
    if (k.StatutCours != WinCours::Enseignement || !k.DansDomaine || !k.EstExtrait) continue;
    // A child is reached through its parent below, so taking it here as well would count it twice.
    if (k.Parente == WinCours::CoursFils) continue;
    if (k.Parente == WinCours::CoursPereDeFils) {
      // The children are read through the family index: the first function fills the key to start
      // from, the second tells where the family ends. Their own DansDomaine and EstExtrait are not
      // tested; the parent's decide for them.
      for (const std::uint32_t f : WinCours::Unite().NumerosDeLaCle(
               WinCours::IndexFamilles,
               [&](TCours& r) {
                 r.StatutCours = k.StatutCours;
                 r.Parente = WinCours::CoursFils;
                 r.CoursPere = c.Numero();
               },
               [&](const TCours& r) {
                 return r.StatutCours == k.StatutCours && r.Parente == WinCours::CoursFils &&
                        r.CoursPere == c.Numero();
               }))
        pris.push_back(f);
    } else {
      pris.push_back(c.Numero());
    }
  }
  return pris;
}

std::vector<std::uint32_t> LiensDuCours(std::uint32_t cours) {
  std::vector<std::uint32_t> liens;
  for (const std::uint32_t n : L::Unite().NumerosDeLaCle(
           L::IndexCours, [&](TRelationCoursRessource& r) { r.Cours = cours; },
           [&](const TRelationCoursRessource& r) { return r.Cours == cours; })) {
    const TRelationCoursRessource* r = L::Unite().Vue().Si(n);
    // A link with no week in common with the full year is left out, so the callers meet only links
    // that have weeks.
    if (r && !(r->DomaineRelation * AnneeComplete).Vide()) liens.push_back(n);
  }
  return liens;
}

// A course's duration (thousandths of a place) pro rata of a link's weeks
// over the year.
std::int32_t DureeDuLien(const TCours& c, const TRelationCoursRessource& r,
                         std::uint32_t alternance) {
  const WinRelationAlternancePeriodeCalendrier::TCoursAuProrata prorata{
      .Numerateur = WinAlternance::Unite().Valeur(alternance, &TAlternance::Numerateur),
      .DomainePotentiel = c.DomainePotentiel,
      .Semaines = r.DomaineRelation,
      .Calendrier = c.Calendrier,
      .ToutesLesSemaines = c.Periode == WinFrequence::SemaineAB};
  // The product is made in 64 bits and then clamped: a duration of 3,000,000 would give
  // 3,000,000,000, beyond the 2,147,483,647 that an int32 can hold.
  const std::int64_t d = static_cast<std::int64_t>(c.Duree) * 1000;
  const auto duree = static_cast<std::int32_t>(std::clamp<std::int64_t>(d, INT32_MIN, INT32_MAX));
  return WinRelationAlternancePeriodeCalendrier::DureeAuProrataDesSemaines(duree, AnneeComplete,
                                                                           AnneeComplete, prorata);
}

// Number 0 means no weighting and leaves the duration as it is, which differs from a weighting
// whose value is zero. A weighted result below zero is brought back to 0.
std::int32_t Ponderee(std::int32_t duree, std::uint32_t ponderation) {
  if (ponderation == 0) return duree;
  const std::int32_t v = WinPonderation::ValeurPonderation(ponderation);
  return std::max(WinPonderation::AppliquerPonderation(duree, v), 0);
}

std::uint32_t MatiereParDefaut() { return UniteTable::NumeroParDefautDe("MATIERE"); }

// ---- Teachers' mode

void LignesCoursProfesseurs(TCalcul& calcul, std::uint32_t cours) {
  const auto cv = WinCours::Unite().Vue();
  const TCours* k = cv.Si(cours);
  if (!k) return;
  for (const std::uint32_t n : LiensDuCours(cours)) {
    const TRelationCoursRessource r = L::Unite().Vue()[n];
    if (r.GenreRessource != L::Professeur) continue;
    // The link's own weighting has priority over the course's, and the same rule is applied to the
    // alternation below.
    const std::uint32_t ponderation = r.Ponderation != 0 ? r.Ponderation : k->Ponderation;
    // Links whose weighting is worth zero are skipped unless AfficherPonderationNulle asks for
    // them. The test on the number comes first so that a course without weighting is kept.
    if (ponderation != 0 && WinPonderation::ValeurPonderation(ponderation) == 0 &&
        !AfficherPonderationNulle)
      continue;
    const TProfesseur* p = WinProfesseur::Unite().Vue().Si(r.Ressource);
    if (!p) continue;
    TLigneService l;
    l.Cours = cours;
    l.Base = NetBase::BaseCourante;
    l.Modalite = k->Modalite;
    l.Ponderation = ponderation;
    l.Alternance = r.Alternance != 0 ? r.Alternance : k->Alternance;
    l.Ressource = LigneDuProfesseur(r.Ressource);
    // A link's own subject, else the course's (the default subject is none).
    const std::uint32_t matiere =
        r.Matiere != 0 && r.Matiere != MatiereParDefaut() ? r.Matiere : k->Matiere;
    l.Matiere = LigneDeMatiere(matiere);
    l.Discipline = LigneDeDiscipline(p->Discipline);
    TListesRessources associees;
    WinPreci::RessourcesAssociees(tiaClasses, cours, r.Ressource, L::Professeur, AnneeComplete,
                                  associees);
    // The groups, classes and parts taught by this teacher in the course become the row's linked
    // resources. A record that cannot be found gives 0 and is left out.
    for (std::uint8_t g = L::Groupe; g <= L::PartieDeClasse; ++g)
      for (const std::uint32_t x : associees.Ressources[g])
        if (const std::uint32_t m = LigneDeRessource(g, x)) l.Liees.push_back(m);
    l.DureeEnseignee = DureeDuLien(*k, r, l.Alternance);
    l.DureePonderee = Ponderee(l.DureeEnseignee, ponderation);
    // The gap is weighted less taught: 2000 taught and 2200 weighted give 200, and a weighting
    // that reduces the duration gives a negative gap.
    l.Ecart = l.DureePonderee - l.DureeEnseignee;
    AjouterLigneCours(calcul, std::move(l));
  }
}

// Must run once the course rows have inserted their names, since a later insertion can shift the
// ranks copied here. The aggregates are then keyed on these ranks and the tree is sorted by them.
void RangerLignes(bool visibles) {
  for (TLigneService& l : lignes_) {
    l.Visible = visibles;
    l.RangMatiere = matieres_.Rang(l.Matiere);
    l.RangsLiees.clear();
    // The linked numbers belong to a different table in each mode: teachers when the rows are
    // classes, groups, classes and parts when the rows are teachers.
    for (const std::uint32_t m : l.Liees)
      l.RangsLiees.push_back(ModeClasses ? professeurs_.Rang(m) : ressources_.Rang(m));
    // Liees is ordered by article number, which follows arrival, so the ranks have to be sorted on
    // their own to compare in name order.
    std::sort(l.RangsLiees.begin(), l.RangsLiees.end());
    if (ModeClasses) {
      // There is no discipline level in this mode, so one constant rank keeps it from affecting
      // the order. The class's rank comes next, which gathers a class and its parts.
      l.RangDiscipline = 1;
      l.PremierRang = ressources_.Rang(l.Classe);
      l.RangRessource = ressources_.Rang(l.Ressource);
    } else {
      l.RangDiscipline = disciplines_.Rang(l.Discipline);
      l.PremierRang = l.RangRessource = professeurs_.Rang(l.Ressource);
    }
  }
}

using TCleAgregat = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                               std::vector<std::uint32_t>, std::uint32_t>;

// The aggregate row of a key: found, or made from the course row with its
// references and ranks down to the level (its durations zero).
std::uint32_t Agregat(std::map<TCleAgregat, std::uint32_t>& agregats, const TLigneService& l,
                      int niveau, bool visible) {
  // Level 1 keeps the discipline, level 2 adds the resource, level 3 adds the subject, the linked
  // resources and the modality. What lies below the level is zero or empty in the key, so course
  // rows that differ there fall on the same aggregate: at level 1 the key is {rank, 0, 0, 0, {},
  // 0}.
  TCleAgregat cle{l.RangDiscipline, niveau >= 2 ? l.PremierRang : 0,
                  niveau >= 2 ? l.RangRessource : 0, niveau >= 3 ? l.RangMatiere : 0,
                  niveau >= 3 ? l.RangsLiees : std::vector<std::uint32_t>{},
                  niveau >= 3 ? l.Modalite : 0};
  const auto it = agregats.find(cle);
  if (it != agregats.end()) return it->second;
  TLigneService a;
  a.Visible = visible;
  a.Discipline = l.Discipline;
  a.RangDiscipline = l.RangDiscipline;
  if (niveau >= 2) {
    a.Ressource = l.Ressource;
    a.Classe = l.Classe;
    a.PremierRang = l.PremierRang;
    a.RangRessource = l.RangRessource;
    a.HorsEnseignement = l.HorsEnseignement;
  }
  if (niveau >= 3) {
    a.Matiere = l.Matiere;
    a.RangMatiere = l.RangMatiere;
    a.Liees = l.Liees;
    a.RangsLiees = l.RangsLiees;
    a.Modalite = l.Modalite;
    // The weighting is not in the key, so the aggregate shows that of the first course row that
    // reached it.
    a.Ponderation = l.Ponderation;
  }
  a.Base = l.Base;
  const std::uint32_t n = NouvelleLigne(std::move(a));
  agregats.emplace(std::move(cle), n);
  return n;
}

// Hundredths of an hour become thousandths of a place: 1800 (18 hours) at 2 places an hour gives
// 1800 * 2 * 10 = 36000, or 36 places. The 64-bit product is clamped to the int32 range.
std::int32_t EnMilliemesDePlace(std::int32_t centiemes, std::int32_t placesParHeure) {
  const std::int64_t v = static_cast<std::int64_t>(centiemes) * placesParHeure * 10;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

void AgregerProfesseurs() {
  const int niveau = NiveauxDeploiement[0];
  // The aggregates are appended to the same vector, so the number of course rows is fixed first;
  // otherwise the loop would go on to aggregate its own results.
  const std::size_t nombreCours = lignes_.size();
  std::map<TCleAgregat, std::uint32_t> agregats;
  // Per discipline row: each teacher's quota (service due less AHE) and
  // weighted total under it.
  struct TCompte {
    std::int32_t Quota = 0;
    std::int64_t Pondere = 0;
  };
  std::map<std::uint32_t, std::map<std::uint32_t, TCompte>> parDiscipline;
  // Indexed by the teacher's article number, which starts at 1, hence the extra element.
  std::vector<bool> vu(professeurs_.Nombre() + 1, false);
  const std::int32_t pph = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  for (std::size_t i = 0; i < nombreCours; ++i) {
    // A copy is needed, not a reference: Agregat may add a row and move the vector's contents
    // while this course row is still in use.
    const TLigneService l = lignes_[i];
    std::int32_t apport = 0, ahe = 0;
    const TNomProfesseur& p = professeurs_[l.Ressource];
    const bool premier = !vu[l.Ressource];
    vu[l.Ressource] = true;
    // A teacher's service and AHE belong to the person, not to the course. They are counted at the
    // first course row met, then stay at 0, so a teacher with five course rows brings them in
    // once.
    if (premier) {
      apport = EnMilliemesDePlace(p.QuotiteService, pph);
      ahe = EnMilliemesDePlace(p.AHE, pph);
    }
    const std::uint32_t d = Agregat(agregats, l, 1, true);
    TCompte& compte = parDiscipline[d][l.Ressource];
    if (premier) compte.Quota = apport - ahe;
    // The row is looked up again by number on each call because the vector may have grown since
    // the last one.
    const auto cumuler = [&](std::uint32_t n) {
      TLigneService& a = lignes_[n - 1];
      a.Apport += apport;
      a.AHE += ahe;
      a.DureeEnseignee += l.DureeEnseignee;
      a.NonAssure += l.NonAssure;
      a.DureePonderee += l.DureePonderee;
      a.Ecart += l.Ecart + l.EcartSupplementaire;
    };
    cumuler(d);
    const std::uint32_t t = Agregat(agregats, l, 2, niveau > 1);
    cumuler(t);
    {
      // Recomputed after each course from the totals so far, so the last assignment reflects them
      // all. With Apport 36000, AHE 2000 and a weighted total of 37000, what is due is 39000 and
      // the surplus 3000.
      TLigneService& a = lignes_[t - 1];
      const std::int64_t du = static_cast<std::int64_t>(a.DureePonderee) + a.AHE;
      if (a.Apport < du) a.HeuresSupp = static_cast<std::int32_t>(du - a.Apport);
    }
    compte.Pondere += l.DureePonderee;
    // Agregat runs before the element is read, so the reference passed to Ajouter is taken after
    // any growth of the vector. Level 3 receives durations but no service or AHE.
    Ajouter(lignes_[Agregat(agregats, l, 3, niveau > 2) - 1], l);
  }
  totaux_ = {};
  // Surpluses and shortfalls are kept apart and do not cancel out within a discipline. For a quota
  // of 34000 each, teachers at 37000 and 30000 give HeuresSupp 3000 and HeuresSuppNegatives -4000,
  // not a single -1000.
  for (const auto& [d, comptes] : parDiscipline) {
    TLigneService& a = lignes_[d - 1];
    for (const auto& [prof, compte] : comptes) {
      const auto ecart = static_cast<std::int32_t>(compte.Pondere - compte.Quota);
      if (ecart < 0) {
        a.HeuresSuppNegatives += ecart;
        totaux_.HeuresSuppNegatives += ecart;
      } else {
        a.HeuresSupp += ecart;
        totaux_.HeuresSupp += ecart;
      }
    }
    // The grand totals are taken from the discipline rows alone; adding the deeper rows would
    // count the same durations again.
    totaux_.DureeEnseignee += a.DureeEnseignee;
    totaux_.NonAssure += a.NonAssure;
    totaux_.Ecart += a.Ecart;
    totaux_.AHE += a.AHE;
    totaux_.Apport += a.Apport;
  }
}

// Every teaching course extracted, each discipline of the forecast
// structure that no course reached gets its empty discipline row (its needs
// are shown there), and the rows their disciplines' ranks again.
void AjouterDisciplinesDeLaStructure() {
  namespace RDS = WinRelationDisciplineStructurePRV;
  if (!RDS::Unite().Handle() || RDS::Unite().Nombre() == 0 || !WinCours::TousCoursExtraitsDansDomaine())
    return;
  std::set<std::uint32_t> presentes;
  for (const TLigneService& l : lignes_)
    if (l.Niveau() == 1) presentes.insert(l.Discipline);
  RDS::Unite().Parcourir(RDS::IndexDiscipline, [&presentes] {
    const std::uint32_t d = LigneDeDiscipline(RDS::Unite().Tampon()->Discipline);
    // The set refuses a discipline already present, so one that occurs several times in the
    // structure still gets a single row.
    if (d != 0 && presentes.insert(d).second) {
      TLigneService a;
      a.Visible = true;
      a.Discipline = d;
      a.Base = NetBase::BaseCourante;
      NouvelleLigne(std::move(a));
    }
    return false;
  });
  // LigneDeDiscipline may just have inserted new names: one that sorts first moves the others from
  // rank 1 to 2, from 2 to 3. Without this pass the older rows would be sorted on outdated ranks.
  for (TLigneService& l : lignes_) l.RangDiscipline = disciplines_.Rang(l.Discipline);
}

// ---- Classes' mode

void LignesCoursClasses(TCalcul& calcul, std::uint32_t cours) {
  const TCours* k = WinCours::Unite().Vue().Si(cours);
  if (!k) return;
  const std::vector<std::uint32_t> liens = LiensDuCours(cours);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> classesEtParties;
  bool avecProfesseur = false;
  for (const std::uint32_t n : liens) {
    const TRelationCoursRessource& r = L::Unite().Vue()[n];
    if (r.GenreRessource == L::Professeur) avecProfesseur = true;
    if (r.GenreRessource == L::Classe || r.GenreRessource == L::PartieDeClasse)
      classesEtParties.emplace_back(r.GenreRessource, r.Ressource);
  }
  // Every row of this mode carries the same discipline, the one LigneDeDiscipline gives for number
  // 0.
  const std::uint32_t defaut = LigneDeDiscipline(0);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> faits;
  for (const std::uint32_t n : liens) {
    const TRelationCoursRessource r = L::Unite().Vue()[n];
    if (r.GenreRessource != L::Classe && r.GenreRessource != L::PartieDeClasse) continue;
    // A resource linked twice (two stretches of weeks) makes one row from its
    // links' weeks together.
    const std::pair<std::uint8_t, std::uint32_t> cle{r.GenreRessource, r.Ressource};
    if (std::find(faits.begin(), faits.end(), cle) != faits.end()) continue;
    faits.push_back(cle);
    // The weeks are united before the duration is worked out, so weeks shared by two links count
    // once: weeks 1 to 10 and 8 to 20 make 20 weeks, not 10 + 13 = 23.
    TRelationCoursRessource ensemble = r;
    for (const std::uint32_t m : liens) {
      const TRelationCoursRessource& autre = L::Unite().Vue()[m];
      if (m != n && autre.GenreRessource == r.GenreRessource && autre.Ressource == r.Ressource)
        ensemble.DomaineRelation = ensemble.DomaineRelation + autre.DomaineRelation;
    }
    TLigneService l;
    l.Cours = cours;
    l.Base = NetBase::BaseCourante;
    l.Discipline = defaut;
    l.Modalite = k->Modalite;
    l.Ressource = LigneDeRessource(r.GenreRessource, r.Ressource);
    if (l.Ressource == 0) continue;
    if (r.GenreRessource == L::PartieDeClasse) {
      const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r.Ressource);
      l.Classe = p ? LigneDeRessource(NomClasse, p->Classe) : 0;
      l.HorsEnseignement = p && p->HorsEnseignement;
    } else {
      // A class is its own Classe. AgregerClasses compares the two fields to tell a class from a
      // part.
      l.Classe = l.Ressource;
    }
    TListesRessources a;
    WinPreci::RessourcesAssociees(tiaProfesseurs, cours, r.Ressource, r.GenreRessource,
                                  AnneeComplete, a);
    for (const std::uint32_t p : a.Ressources[L::Professeur])
      if (const std::uint32_t m = LigneDuProfesseur(p)) l.Liees.push_back(m);
    const std::uint32_t matiere =
        WinPreci::MatiereAssociee(r.GenreRessource, cours, r.Ressource, AnneeComplete);
    l.Matiere = LigneDeMatiere(matiere != 0 ? matiere : k->Matiere);
    TListesRessources pa;
    WinPreci::RessourcesAssociees(tiaPonderation, cours, r.Ressource, r.GenreRessource,
                                  AnneeComplete, pa);
    // The first weighting associated with the resource is used, and the course's when there is
    // none; the alternation follows the same rule.
    l.Ponderation = pa.Ponderations.empty() ? k->Ponderation : pa.Ponderations.front();
    TListesRessources aa;
    WinPreci::RessourcesAssociees(tiaAlternance, cours, r.Ressource, r.GenreRessource,
                                  AnneeComplete, aa);
    l.Alternance = aa.Alternances.empty() ? k->Alternance : aa.Alternances.front();
    l.DureeEnseignee = DureeDuLien(*k, ensemble, l.Alternance);
    l.DureePonderee = Ponderee(l.DureeEnseignee, l.Ponderation);
    l.Ecart = l.DureePonderee - l.DureeEnseignee;
    // Taught with it: what the same teachers take in the course, or without
    // teacher, the course's classes and parts.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> avec;
    if (avecProfesseur) {
      for (const std::uint32_t p : a.Ressources[L::Professeur]) {
        TListesRessources c;
        WinPreci::RessourcesAssociees(tiaClasses, cours, p, L::Professeur, AnneeComplete, c);
        for (std::uint8_t g = L::Groupe; g <= L::PartieDeClasse; ++g)
          for (const std::uint32_t x : c.Ressources[g]) avec.emplace_back(g, x);
      }
    } else {
      avec = classesEtParties;
    }
    for (const auto& [g, x] : avec) {
      // The resource is not listed as taught with itself.
      if (g == r.GenreRessource && x == r.Ressource) continue;
      if (const std::uint32_t m = LigneDeRessource(g, x)) l.EnseigneAvec[g - 1].push_back(m);
    }
    // Two teachers of the course may bring in the same class, so each list is sorted and its
    // duplicates removed.
    for (auto& v : l.EnseigneAvec) {
      std::sort(v.begin(), v.end());
      v.erase(std::unique(v.begin(), v.end()), v.end());
    }
    AjouterLigneCours(calcul, std::move(l));
  }
}

void AgregerClasses() {
  const int niveau = NiveauxDeploiement[1];
  const std::size_t nombreCours = lignes_.size();
  std::map<TCleAgregat, std::uint32_t> agregats;
  for (std::size_t i = 0; i < nombreCours; ++i) {
    const TLigneService l = lignes_[i];
    const auto cumuler = [&](std::uint32_t n) {
      TLigneService& a = lignes_[n - 1];
      // A part marked HorsEnseignement adds nothing to the taught and non-assured durations, yet
      // its weighted duration still counts.
      if (!l.HorsEnseignement) {
        a.DureeEnseignee += l.DureeEnseignee;
        a.NonAssure += l.NonAssure;
      }
      a.DureePonderee += l.DureePonderee;
      // Derived from the two totals rather than summed, because the taught side may have been left
      // out: a marked part with 1000 taught and 1000 weighted adds 1000 to the gap.
      a.Ecart = a.DureePonderee - a.DureeEnseignee;
    };
    // The class's row: the class rank as its resource rank too.
    TLigneService classe = l;
    // The copy stands for the class itself, so the durations of a part also reach its class.
    // Clearing HorsEnseignement concerns the new row's own mark; cumuler still tests the part's.
    classe.Ressource = l.Classe;
    classe.RangRessource = l.PremierRang;
    classe.HorsEnseignement = false;
    cumuler(Agregat(agregats, classe, 2, true));
    // A part also has its own row at the same level. For a class this would hit the row just
    // served and count the durations twice.
    if (l.Ressource != l.Classe) cumuler(Agregat(agregats, l, 2, true));
    Ajouter(lignes_[Agregat(agregats, l, 3, niveau > 1) - 1], l);
  }
  // This mode computes no grand totals, and they are left at zero.
  totaux_ = {};
}

}  // namespace

TTableNoms<TDiscipline>& Disciplines() { return disciplines_; }
TTableNoms<TNomProfesseur>& Professeurs() { return professeurs_; }
TTableNoms<TNomRessource>& Ressources() { return ressources_; }
TTableNoms<TNomMatiere>& Matieres() { return matieres_; }

void CreerTablesDeNoms() {
  LibererTablesDeNoms();
}

// The record maps hold article numbers of these tables, so the two are emptied together; a map
// left filled would lead to articles that no longer exist.
void LibererTablesDeNoms() {
  disciplines_.Vider();
  professeurs_.Vider();
  ressources_.Vider();
  matieres_.Vider();
  parProfesseur_.clear();
  parMatiere_.clear();
  parDiscipline_.clear();
  parRessource_.clear();
}

// Unlike the other name lookups, this one reads the teacher again on each call, even when already
// known, so that the article follows the current values. Returns 0 when the record is not found.
std::uint32_t LigneDuProfesseur(std::uint32_t professeur) {
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(professeur);
  if (!p) return 0;
  TNomProfesseur x;
  x.Libelle = Coupe(WinProfesseur::LibelleProfesseur(professeur, 2), 46);
  x.Civilite = p->Civilite;
  {
    // AHE and discharge are read from the table's current record, so the table has to be moved to
    // this teacher; the guard's scope covers that move.
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::Unite().AllerA(professeur);
    x.AHE = TCustomTime::MinutesEnCentiemes(WinProfesseur::AHEProfesseurCourant() +
                                            WinProfesseur::DechargeProfesseurCourant());
  }
  x.QuotiteAnnuelle = TCustomTime::MinutesEnCentiemes(p->QuotiteAnnuelle);
  x.QuotiteService = TCustomTime::MinutesEnCentiemes(p->QuotiteService);
  x.Numero = professeur;
  const auto it = parProfesseur_.find(professeur);
  // Writing in place is allowed while the label is the same, because label and number are what the
  // sorted order rests on. With a changed label a new article is inserted, and the old one stays,
  // so the numbers of other articles do not move.
  if (it != parProfesseur_.end() && professeurs_[it->second].Libelle == x.Libelle) {
    // Written again with the current values.
    professeurs_.Modifiable(it->second) = x;
    return it->second;
  }
  const std::uint32_t n = professeurs_.Inserer(x);
  // Inserer may have returned an article that was already there, so the values are written in both
  // cases.
  professeurs_.Modifiable(n) = x;
  parProfesseur_[professeur] = n;
  return n;
}

// A found resource is remembered by kind and number. A missing record or an unknown kind returns 0
// and is not remembered, so the next call looks for it again.
std::uint32_t LigneDeRessource(std::uint8_t genre, std::uint32_t numero) {
  const auto it = parRessource_.find({genre, numero});
  if (it != parRessource_.end()) return it->second;
  TNomRessource x;
  x.Genre = genre;
  x.Numero = numero;
  if (genre == NomGroupe) {
    const TGroupe* g = WinGroupe::Unite().Vue().Si(numero);
    if (!g) return 0;
    x.Nom = x.NomDeClasse = g->Nom.str();
  } else if (genre == NomClasse) {
    const TClasse* c = WinClasse::Unite().Vue().Si(numero);
    if (!c) return 0;
    x.Nom = x.NomDeClasse = c->Nom.str();
  } else if (genre == NomPartie) {
    const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(numero);
    if (!p) return 0;
    const TClasse* c = WinClasse::Unite().Vue().Si(p->Classe);
    x.Nom = p->Nom.str();
    // A part whose class cannot be found gets an empty class name, and sorts by that.
    x.NomDeClasse = c ? c->Nom.str() : std::string();
    // The class gets its article along with its part, even if no course links to the class itself.
    if (c) LigneDeRessource(NomClasse, p->Classe);
  } else {
    return 0;
  }
  const std::uint32_t n = ressources_.Inserer(x);
  parRessource_[{genre, numero}] = n;
  return n;
}

std::uint32_t LigneDeMatiere(std::uint32_t matiere) {
  const auto it = parMatiere_.find(matiere);
  if (it != parMatiere_.end()) return it->second;
  const TMatiere* m = WinMatiere::Unite().Vue().Si(matiere);
  if (!m) return 0;
  const std::uint32_t n = matieres_.Inserer({m->Code.str(), m->Libelle.str(), matiere});
  parMatiere_[matiere] = n;
  return n;
}

// An unknown discipline is replaced by the default one, and by an empty record if that is missing
// too, so the caller gets a row number in every case.
std::uint32_t LigneDeDiscipline(std::uint32_t discipline) {
  const TDiscipline* d = WinDiscipline::Unite().Vue().Si(discipline);
  if (!d) {
    discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
    d = WinDiscipline::Unite().Vue().Si(discipline);
  }
  const auto it = parDiscipline_.find(discipline);
  if (it != parDiscipline_.end()) return it->second;
  TDiscipline x{};
  if (d) x = *d;
  const std::uint32_t n = disciplines_.Inserer(x);
  parDiscipline_[discipline] = n;
  return n;
}

// Goes through the map in ascending record order, so when several disciplines share a name and
// hence a row, the lowest record number is returned.
std::uint32_t DisciplineDeLigne(std::uint32_t ligneDiscipline) {
  for (const auto& [discipline, ligne] : parDiscipline_)
    if (ligne == ligneDiscipline) return discipline;
  return 0;
}

// Touches a teacher who already has an article and adds none. The civility plays no part in the
// sort, so it can be changed in place.
void ActualiserCiviliteLigneProfesseur(std::uint32_t professeur) {
  const auto it = parProfesseur_.find(professeur);
  if (it == parProfesseur_.end()) return;
  professeurs_.Modifiable(it->second).Civilite =
      WinProfesseur::Unite().Valeur(professeur, &TProfesseur::Civilite);
}

// ---- Rows

void CreerLignesServices() {
  LibererLignesServices();
}

void LibererLignesServices() {
  lignes_.clear();
  arborescence_.clear();
  affichage_.clear();
  rangAffichage_.clear();
  placeArborescence_.clear();
  visibles_ = 0;
  totaux_ = {};
  // The selections are lists of row numbers, so they lose their meaning with the rows.
  LignesDuGroupe.clear();
  LignesSelectionnees.clear();
}

// The steps depend on each other: names are inserted while the course rows are made, ranks are
// read after that, aggregates need the ranks, and sorting needs the final set of rows.
void CalculerServices() {
  LibererLignesServices();
  // The names are made again from the base (it may be another one).
  CreerTablesDeNoms();
  TCalcul calcul;
  for (const std::uint32_t c : CoursPris()) {
    if (ModeClasses)
      LignesCoursClasses(calcul, c);
    else
      LignesCoursProfesseurs(calcul, c);
  }
  // Course rows are the fourth level for teachers and the third for classes, which have no
  // discipline level, hence the two thresholds.
  RangerLignes(ModeClasses ? NiveauxDeploiement[1] >= 3 : NiveauxDeploiement[0] >= 4);
  if (ModeClasses)
    AgregerClasses();
  else
    AgregerProfesseurs();
  if (!ModeClasses) AjouterDisciplinesDeLaStructure();
  TrierArborescence();
  ActualiserOrdreAffichage();
}

std::uint32_t NombreLignes() { return static_cast<std::uint32_t>(lignes_.size()); }
// The number must lie between 1 and NombreLignes; it is used as it comes.
const TLigneService& Ligne(std::uint32_t numero) { return lignes_[numero - 1]; }
TLigneService& LigneModifiable(std::uint32_t numero) { return lignes_[numero - 1]; }
const TTotaux& Totaux() { return totaux_; }

std::uint32_t NombreLignesVisibles() { return visibles_; }

// Hidden rows have ranks too, after the visible ones, so a rank above NombreLignesVisibles still
// gives a row. A rank outside the list gives 0.
std::uint32_t LigneAuRang(std::uint32_t rang) {
  return rang >= 1 && rang <= affichage_.size() ? affichage_[rang - 1] : 0;
}

std::uint32_t RangDeLigne(std::uint32_t numero) {
  return numero >= 1 && numero <= rangAffichage_.size() ? rangAffichage_[numero - 1] : 0;
}

const std::vector<std::uint32_t>& OrdreArborescence() { return arborescence_; }
std::size_t PlaceDansArborescence(std::uint32_t numero) { return placeArborescence_[numero - 1]; }

// Must be called after a change of Visible or of the tree order. Both passes follow the tree: with
// the tree 5, 2, 7 and row 2 hidden, the display order is 5, 7, 2 and there are 2 visible rows.
void ActualiserOrdreAffichage() {
  affichage_.clear();
  affichage_.reserve(arborescence_.size());
  for (const std::uint32_t n : arborescence_)
    if (lignes_[n - 1].Visible) affichage_.push_back(n);
  visibles_ = static_cast<std::uint32_t>(affichage_.size());
  for (const std::uint32_t n : arborescence_)
    if (!lignes_[n - 1].Visible) affichage_.push_back(n);
  rangAffichage_.assign(lignes_.size(), 0);
  for (std::size_t i = 0; i < affichage_.size(); ++i)
    rangAffichage_[affichage_[i] - 1] = static_cast<std::uint32_t>(i + 1);
}

// Goes by row number, not by display order, and stops at the first row for which the action
// returns true.
bool ParcourirLignesServices(const std::function<bool(std::uint32_t numero)>& action) {
  for (std::uint32_t n = 1; n <= lignes_.size(); ++n)
    if (action(n)) return true;
  return false;
}

void DeployerAuNiveau(int niveau) {
  // The classes' rows have no discipline level: their level n is the
  // teachers' n + 1.
  const int limite = ModeClasses ? niveau + 1 : niveau;
  for (TLigneService& l : lignes_) l.Visible = l.Niveau() <= limite;
  ActualiserOrdreAffichage();
  // Kept for the next CalculerServices, which gives its new rows the same visibility.
  NiveauxDeploiement[ModeClasses ? 1 : 0] = niveau;
}

// ---- From the selected rows to the courses

TSelectionLignes SelectionDesLignes(const std::vector<std::uint32_t>& rangs) {
  TSelectionLignes s;
  for (const std::uint32_t rang : rangs) {
    const std::uint32_t n = LigneAuRang(rang);
    if (n == 0) continue;
    const TLigneService& x = lignes_[n - 1];
    // Selecting a course row names its course; an aggregate names none and clears
    // SeulementDesCours.
    if (x.Cours != 0)
      InsererTrie(x.Cours, s.Cours);
    else
      s.SeulementDesCours = false;
    // The rows under the selected one, in tree order.
    for (std::size_t i = placeArborescence_[n - 1]; i < arborescence_.size(); ++i) {
      const std::uint32_t m = arborescence_[i];
      const TLigneService& y = lignes_[m - 1];
      if (x.Cours != 0 && y.Cours != x.Cours) break;
      if (x.Matiere != 0) {
        const std::uint32_t px = x.Liees.empty() ? 0 : x.Liees.front();
        const std::uint32_t py = y.Liees.empty() ? 0 : y.Liees.front();
        if (y.Matiere != x.Matiere || px != py) break;
      }
      // For classes it is the class's rank that must stay the same, so a class's row also takes in
      // the rows of its parts.
      if (x.Ressource != 0 &&
          (ModeClasses ? y.PremierRang != x.PremierRang : y.Ressource != x.Ressource))
        break;
      if (x.Discipline != 0 && y.Discipline != x.Discipline) break;
      if (y.Cours != 0) InsererTrie(m, s.LignesDuGroupe);
    }
  }
  // Collects each row of the selected courses, not just the one selected: a course with two
  // teachers has two rows, and choosing one brings both.
  for (std::uint32_t n = 1; n <= lignes_.size(); ++n)
    if (lignes_[n - 1].Cours != 0 &&
        std::binary_search(s.Cours.begin(), s.Cours.end(), lignes_[n - 1].Cours))
      s.LignesSelectionnees.push_back(n);
  for (const std::uint32_t n : s.LignesSelectionnees)
    if (lignes_[n - 1].Visible) s.RangsASelectionner.push_back(rangAffichage_[n - 1]);
  // The rows were gathered by number, and their display ranks need not rise in that order.
  std::sort(s.RangsASelectionner.begin(), s.RangsASelectionner.end());
  return s;
}

std::vector<std::uint32_t> CoursDesLignesSelectionnees() {
  std::vector<std::uint32_t> cours;
  for (const std::vector<std::uint32_t>* lignes : {&LignesSelectionnees, &LignesDuGroupe})
    for (const std::uint32_t n : *lignes) {
      if (n == 0 || n > lignes_.size()) continue;
      const TLigneService& l = lignes_[n - 1];
      // Rows of another base, and courses that no longer exist, are passed over before the course
      // is read.
      if (l.Cours == 0 || l.Base != NetBase::BaseCourante || !WinCours::ExisteCours(l.Cours))
        continue;
      // The reverse of what CoursPris does: a child gives way to its parent, and InsererTrie keeps
      // the parent once when several of its children are selected.
      const std::uint32_t pere =
          WinCours::Unite().Valeur(l.Cours, &TCours::Parente) == WinCours::CoursFils
              ? WinCours::Unite().Valeur(l.Cours, &TCours::CoursPere)
              : l.Cours;
      InsererTrie(pere, cours);
    }
  return cours;
}

// The given courses must be in ascending order, since they are looked up by binary search. Hidden
// rows give no rank, and the result is in display order.
std::vector<std::uint32_t> RangsDesCours(const std::vector<std::uint32_t>& cours) {
  std::vector<std::uint32_t> rangs;
  for (std::uint32_t n = 1; n <= lignes_.size(); ++n) {
    const TLigneService& l = lignes_[n - 1];
    if (l.Visible && l.Cours != 0 && std::binary_search(cours.begin(), cours.end(), l.Cours))
      rangs.push_back(rangAffichage_[n - 1]);
  }
  std::sort(rangs.begin(), rangs.end());
  return rangs;
}

void Initialiser() {
  Crochets::Declarer("WinServi::ServicesGEP", "zem_services_lignes", ServicesGEP,
                     {ZEM_CROCHET(TServicesGEP, MatiereGEPDeMatiere, "WinGEP"),
                      ZEM_CROCHET(TServicesGEP, SupprimerCorrespondanceCours, "WinGEP"),
                      ZEM_CROCHET(TServicesGEP, GenreOperationEnCours, "WinGEP"),
                      ZEM_CROCHET(TServicesGEP, ModaliteGEPCoursGeneral, "WinGEP")});
  ServicesGEP = {};
  ModeClasses = false;
  DernierAffichageEntre = 0;
  // Both modes start at level 1, which shows the disciplines for teachers, and the classes with
  // their parts for classes.
  NiveauxDeploiement = {1, 1};
  AfficherPonderationNulle = false;
  CreerTablesDeNoms();
}

void Finaliser() {
  // The rows go before the name tables, since they hold numbers of those tables.
  LibererLignesServices();
  LibererTablesDeNoms();
  LibererServicesGEP();
}

}  // namespace zem::WinServi
