/*
 * Computes the course time missed through teachers' absences over the current period, by teacher
 * or by class, and writes the text of each column. Both computations fill the rank tables, clip
 * the absence slices to the period, cross them with the courses of their week and cut co-taught
 * courses into runs of one outcome. Detail rows are stored first and total rows are then derived
 * from them, recognised by a zero rank of subject or course. The rows stay in LignesP and LignesC
 * until the next computation or Vider; levels and branches only change Visible, and Ordre gives
 * the indices to display. The rows for mail merge go through the same crossing, but start from
 * given absences and are not clipped to the period.
 */
#include "features/absences/WinAssure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::WinAssure {

namespace {

namespace A = WinAbsence;
namespace W = WinAbsen;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicAssurPermanence", "Permanence"},
    {"FicAssurAnnule", "Annulé"},
    {"FicAssurMaintenu", "Maintenu"},
    {"FicAssurAAccent", "à"},
    {"FicassurP", "P"},
    {"FicassurA", "A"},
};

std::vector<TServiceAbsentProfesseur> LignesP;
// Kept sorted by rank of reason, which the bisection in AjouterLigneProfesseur relies on. Only the
// computation by teacher fills it.
std::vector<TTotalMotifAbsence> Motifs;
std::vector<TServiceAbsentClasse> LignesC;

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// The ranks of the last computation, kept so that the texts find the
// resources back from the ranks.
TRangsParNom RangsProfesseurs, RangsGroupes, RangsClasses, RangsParties, RangsMatieres, RangsCours,
    RangsMotifs;

// Refills the seven tables together, from walks in display order, so that comparing ranks amounts
// to comparing positions in the lists. The parameter changes the order of the subjects only. Ranks
// stored in rows have a meaning only with the tables they were taken from.
void RemplirRangs(bool matieresParValeurTri) {
  RangsProfesseurs.Remplir(
      [](auto a) { WinProfesseur::ParcourirProfesseurs(WinProfesseur::IndexNoms, a); },
      WinProfesseur::Unite());
  RangsGroupes.Remplir([](auto a) { WinGroupe::ParcourirGroupes(WinGroupe::IndexNom, a); },
                       WinGroupe::Unite());
  RangsClasses.Remplir([](auto a) { WinClasse::ParcourirClasses(WinClasse::IndexNom, a); },
                       WinClasse::Unite());
  RangsParties.Remplir(
      [](auto a) {
        WinPartieDeClasse::ParcourirPartiesDeClasse(WinPartieDeClasse::IndexPartitionNom, a);
      },
      WinPartieDeClasse::Unite());
  RangsMatieres.Remplir(
      [matieresParValeurTri](auto a) {
        WinMatiere::ParcourirMatieres(
            matieresParValeurTri ? WinMatiere::IndexValeurTri : WinMatiere::IndexLibelleCode, a);
      },
      WinMatiere::Unite());
  RangsCours.Remplir([](auto a) { WinCours::ParcourirCours(WinCours::IndexTri, a); },
                     WinCours::Unite());
  RangsMotifs.Remplir([](auto a) { WinMotifAbsence::ParcourirMotifsAbsence(0, a); },
                      WinMotifAbsence::Unite());
}

// The absence period in calendar places, both included.
struct TPeriode {
  // By default the last place comes before the first, which makes an empty period.
  std::int32_t Premiere = 0, Derniere = -1;
  TypeDomaineHebdomadaire Semaines{};
};

TPeriode Periode() {
  TPeriode p;
  const double an = std::floor(Infos().DateDebutAnnee);
  const std::int32_t ppj = W::PlacesParJour();
  if (ppj <= 0) return p;
  // Days are counted from the start of the year, then turned into places. With 10 places a day,
  // absences from day 7 to day 8 give places 70 to 89: the last day is included whole.
  p.Premiere = static_cast<std::int32_t>(std::floor(W::DateDebutAbsences) - an) * ppj;
  p.Derniere = static_cast<std::int32_t>(std::floor(W::DateFinAbsences) - an + 1) * ppj - 1;
  // The weeks stay empty when the period is empty, so no interval is built from reversed bounds.
  if (p.Derniere >= p.Premiere)
    p.Semaines = TypeDomaineHebdomadaire::Intervalle(W::SemaineDePlaceAbsence(p.Premiere),
                                                     W::SemaineDePlaceAbsence(p.Derniere));
  return p;
}

// One piece of an absence, within one calendar week.
struct TTranche {
  std::int32_t PlaceDebut = 0, PlaceFin = 0, Remplacant = 0;
  std::uint32_t Motif = 0;
};

// The teacher's absence pieces that meet the period, clipped to it.
std::vector<TTranche> Tranches(std::uint32_t professeur, const TPeriode& periode) {
  std::vector<TTranche> t;
  TGardePosition garde(A::Unite());
  A::ParcourirAbsencesDuProfesseurParSemaine(professeur, [&] {
    const TAbsence& a = *A::Unite().Tampon();
    // Returning false moves on to the next slice; the clipping below needs the overlap checked
    // here, or it would produce reversed bounds.
    if (periode.Derniere < a.PlaceDebut || periode.Premiere > a.PlaceFin) return false;
    TTranche x;
    x.PlaceDebut = std::max(a.PlaceDebut, periode.Premiere);
    x.PlaceFin = std::min(a.PlaceFin, periode.Derniere);
    x.Remplacant = A::RemplacantAbsenceCourante();
    x.Motif = a.Motif;
    t.push_back(x);
    return false;
  });
  return t;
}

// What the fill needs of a course, read once.
struct TCoursLu {
  std::uint32_t Numero = 0, Matiere = 0;
  // PlaceSemaine is a place in the calendar week, not on the timetable grid, so it can be compared
  // directly with an absence place taken modulo the week. The weighting stays neutral unless the
  // course has one of its own.
  std::int32_t PlaceSemaine = 0, Duree = 0, Ponderation = WinPonderation::ValeurNeutre;
  TypeDomaineHebdomadaire Domaine{};
  bool CoEnseignement = false;
};

// The placed teaching courses of a resource in the weeks (no parent course,
// no class-council session).
std::vector<TCoursLu> CoursDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                       const TypeDomaineHebdomadaire& semaines) {
  std::vector<TCoursLu> v;
  TGardePosition garde(WinCours::Unite());
  RCR::ParcourirCoursDeRessource(
      genre, ressource, 0,
      [&](void*) {
        const TCours& c = *WinCours::Unite().Tampon();
        if (!WinCours::EstPlace(c.Etat) || c.Parente == 1 || c.StatutCours == 1) return false;
        const std::int32_t place = WinCours::PlaceCoursCourant();
        if (place < 0 || place >= W::PlacesGrilleParSemaine()) return false;
        const std::uint32_t n = WinCours::Unite().NumeroCourant();
        // The walk can meet one course several times for the same resource; reading it again would
        // count its time twice.
        for (const TCoursLu& x : v)
          if (x.Numero == n) return false;
        TCoursLu x;
        x.Numero = n;
        x.Matiere = c.Matiere;
        x.PlaceSemaine = W::PlaceSemaineDePlaceGrille(place);
        x.Duree = c.Duree;
        x.Domaine = c.DomaineCours;
        x.CoEnseignement = WinCours::EstCoEnseignementCoursCourant();
        if (c.Ponderation != 0) {
          const std::int32_t p = WinPonderation::ValeurPonderation(c.Ponderation);
          // A weighting whose value is zero or negative is ignored and the course stays neutral.
          if (p > 0) x.Ponderation = p;
        }
        v.push_back(x);
        return false;
      },
      nullptr, false, false, false, semaines);
  return v;
}

// The places of the occurrence that the piece hits: the first (calendar
// place) and their count; false when none, or on a public holiday.
bool OccurrenceAbsente(const TCoursLu& c, const TTranche& t, std::int32_t& debut,
                       std::int32_t& nombre) {
  const std::int32_t s = W::PlacesParSemaine();
  if (s <= 0) return false;
  // Slice and course are compared within one week, so the slice must not cross a week's end, or sf
  // would fall before sd. With 70 places a week, slice 142 to 149 is week 3, places 2 to 9; a
  // course at 8 lasting 4 places is hit at 8 and 9, so debut is 148 and nombre 2.
  const std::int32_t sd = t.PlaceDebut % s, sf = t.PlaceFin % s;
  const int semaine = t.PlaceDebut / s + 1;
  if (!(sd < c.PlaceSemaine + c.Duree && c.PlaceSemaine <= sf) || !c.Domaine.Contient(semaine))
    return false;
  const std::int32_t a = std::max(c.PlaceSemaine, sd);
  const std::int32_t b = std::min(sf, c.PlaceSemaine + c.Duree - 1);
  debut = (t.PlaceDebut / s) * s + a;
  nombre = b - a + 1;
  // Only the first place hit is checked against closed days, which settles the matter for the
  // whole occurrence.
  return nombre > 0 && W::EstPlaceOuvree(debut);
}

std::uint32_t Minutes(std::int32_t places) {
  const std::int32_t pph = std::max<std::int32_t>(Infos().PlacesParHeure, 1);
  // The multiplication comes before the integer division to keep parts of an hour: 3 places at 2
  // an hour give 90 minutes. Negative counts give 0, and the divisor is at least 1.
  return static_cast<std::uint32_t>(std::max(places, 0) * 60 / pph);
}

std::uint32_t Ponderee(std::uint32_t minutes, std::int32_t valeur) {
  // The weighted value is signed while durations are not, so a negative result is brought to 0
  // before the conversion.
  const std::int32_t v = WinPonderation::AppliquerPonderation(static_cast<std::int32_t>(minutes), valeur);
  return v < 0 ? 0 : static_cast<std::uint32_t>(v);
}

// A run of places of one outcome for the teacher.
struct TRun {
  std::int32_t Place = 0, Nombre = 0, Etat = 0;
};

// The runs of an occurrence: one for an ordinary course (the decision of
// the absence), one per change of outcome for a co-taught course.
std::vector<TRun> Runs(const TCoursLu& c, const TTranche& t, std::uint32_t professeur,
                       std::int32_t debut, std::int32_t nombre) {
  // An ordinary course has a single outcome, the decision of the slice, whatever its length.
  if (!c.CoEnseignement) return {{debut, nombre, t.Remplacant}};
  std::vector<TRun> runs;
  TEtatAbsenceCoursCoEnseignementPlace etat(c.Numero, debut);
  std::uint8_t etatPrec = 0;
  for (std::int32_t p = debut; p < debut + nombre; ++p) {
    // The state is built on the first place, so it is only moved from the second one on.
    if (p != debut) etat.ChangerPlace(p);
    const std::uint8_t e = etat.EtatProfesseur(professeur);
    const std::int32_t v = etat.RemplacementProfesseur(professeur);
    // The test for the first place must stay in front: it opens the first run before runs.back()
    // is read on an empty list. Outcomes 0, 0, -1, -1 from place 10 give two runs of 2 places, at
    // 10 and at 12.
    if (p == debut || e != etatPrec || v != runs.back().Etat)
      runs.push_back({p, 0, v});
    etatPrec = e;
    ++runs.back().Nombre;
  }
  return runs;
}

std::vector<std::uint32_t> Rangs(const std::vector<std::uint32_t>& numeros, const TRangsParNom& rangs) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t n : numeros) r.push_back(rangs.Rang(n));
  // Sorted so that the same resources met in another order give equal lists; these lists are part
  // of the keys that group the rows by teacher.
  std::sort(r.begin(), r.end());
  return r;
}

TypeDomaineHebdomadaire SemaineSeule(int semaine) {
  TypeDomaineHebdomadaire w{};
  w.Inclure(semaine);
  return w;
}

// What a row of either mode takes of the teacher, the course and the piece.
template <typename Ligne>
void RemplirOccurrence(Ligne& l, std::uint32_t prof, const TCoursLu& c, const TTranche& t) {
  l.Professeur = prof;
  l.RangProfesseur = RangsProfesseurs.Rang(prof);
  l.Cours = c.Numero;
  l.RangCours = RangsCours.Rang(c.Numero);
  l.Matiere = c.Matiere;
  l.RangMatiere = RangsMatieres.Rang(c.Matiere);
  l.Motif = t.Motif;
  l.RangMotif = RangsMotifs.Rang(t.Motif);
  l.CoEnseignement = c.CoEnseignement;
}

std::string NomClasse(std::uint32_t classe) {
  TClasse c{};
  return classe != 0 && WinClasse::Unite().CopierArticle(classe, &c) ? c.Nom.str() : std::string();
}

// ---- Keys of the display order

auto CleP2(const TServiceAbsentProfesseur& l) {
  // A total row has zeros where its details have ranks, so it comes just before them: the teacher,
  // then each subject with its classes, then its courses by place. This list of fields must stay
  // the same as the key built in AjouterLigneProfesseur.
  return std::tie(l.RangProfesseur, l.RangMatiere, l.Ressources, l.Place, l.RangCours);
}
bool AvantP(const TServiceAbsentProfesseur& a, const TServiceAbsentProfesseur& b) {
  if (a.Visible != b.Visible) return a.Visible;
  return CleP2(a) < CleP2(b);
}

auto CleC1(const TServiceAbsentClasse& l) {
  // A class with part rank 0 comes before its parts. Among rows with the same Ordre, the course
  // row of a co-taught course has teacher rank 0 and so comes before the rows of its teachers.
  return std::tie(l.RangClasse, l.RangPartie, l.RangMatiere, l.Ordre, l.RangProfesseur, l.Place,
                  l.RangCours);
}
bool AvantC(const TServiceAbsentClasse& a, const TServiceAbsentClasse& b) {
  if (a.Visible != b.Visible) return a.Visible;
  return CleC1(a) < CleC1(b);
}

// Level 0 shows only the totals of teachers, classes and parts, level 1 adds the subject totals,
// and level 2 shows every row.
bool VisibleAuNiveau(std::uint32_t rangMatiere, std::uint32_t rangCours, std::int32_t niveau) {
  return rangMatiere == 0 || (niveau == 1 && rangCours == 0) || niveau == 2;
}

std::int32_t Borne(std::int32_t niveau) { return std::clamp(niveau, 0, 2); }

// ---- Teacher mode

void AjouterLigneProfesseur(std::map<std::tuple<std::uint32_t, std::uint32_t,
                                                std::array<std::vector<std::uint32_t>, 3>,
                                                std::int32_t, std::uint32_t>,
                                     std::size_t>& index,
                            const TServiceAbsentProfesseur& l) {
  const auto cle = std::make_tuple(l.RangProfesseur, l.RangMatiere, l.Ressources, l.Place,
                                   l.RangCours);
  // The index takes the size of LignesP before the row is added, which is the position the row
  // then gets. A row with a known key only adds its durations to the first one, whose outcome and
  // reason stay.
  auto [it, nouvelle] = index.try_emplace(cle, LignesP.size());
  if (nouvelle)
    LignesP.push_back(l);
  else {
    LignesP[it->second].Duree += l.Duree;
    LignesP[it->second].DureePonderee += l.DureePonderee;
  }
  // Total rows leave here, because their time was already counted with the detail rows they come
  // from.
  if (l.RangCours == 0) return;
  // Finds the reason's place in the sorted list, or the point where a new total must be inserted
  // to keep it sorted.
  auto m = std::lower_bound(Motifs.begin(), Motifs.end(), l.RangMotif,
                            [](const TTotalMotifAbsence& t, std::uint32_t r) { return t.RangMotif < r; });
  if (m == Motifs.end() || m->RangMotif != l.RangMotif) {
    TTotalMotifAbsence t;
    t.Motif = l.Motif;
    t.RangMotif = l.RangMotif;
    m = Motifs.insert(m, t);
  }
  m->Duree += l.Duree;
  m->DureePonderee += l.DureePonderee;
  m->Professeurs.insert(l.RangProfesseur);
}

// ---- Class mode

bool GardeeSelonOptions(bool coEnseignement, std::int32_t etat) {
  if (etat == -2 || etat == -3) return true;  // cancelled: never ensured
  // For an ordinary course an undecided absence is kept whatever the options, and a maintained
  // course (-4) never is.
  if (!coEnseignement)
    return etat == 0 || (etat == -1 && AfficherPermanences) || (etat > 0 && AfficherRemplacements);
  // For a co-taught course each option removes one kind of outcome: -4, -1, or the values from 0
  // up. An outcome of 0 therefore depends on AfficherRemplacements here, unlike for an ordinary
  // course.
  return (etat != -4 || AfficherCoEnseignements) && (etat != -1 || AfficherPermanences) &&
         (etat < 0 || AfficherRemplacements);
}

}  // namespace

// The level lives in the user's settings, entry 0 for teachers and entry 1 for classes. It is
// brought into the range 0 to 2 on reading as well as on writing, so a stored value outside it
// does no harm to the callers.
std::int32_t NiveauProfesseurs() {
  return Borne(WinParametreUtilisateur::Parametres().ValeursAbsences[0]);
}
std::int32_t NiveauClasses() {
  return Borne(WinParametreUtilisateur::Parametres().ValeursAbsences[1]);
}
void FixerNiveauProfesseurs(std::int32_t niveau) {
  WinParametreUtilisateur::Parametres().ValeursAbsences[0] = Borne(niveau);
}
void FixerNiveauClasses(std::int32_t niveau) {
  WinParametreUtilisateur::Parametres().ValeursAbsences[1] = Borne(niveau);
}

void PreparerRangs() { RemplirRangs(false); }
std::uint32_t RangProfesseur(std::uint32_t professeur) { return RangsProfesseurs.Rang(professeur); }
std::uint32_t RangMatiere(std::uint32_t matiere) { return RangsMatieres.Rang(matiere); }
std::uint32_t RangMotif(std::uint32_t motif) { return RangsMotifs.Rang(motif); }

// Returns ranks, not numbers, in the fixed order groups, classes, parts, which NomsRessources
// reads back. The rank tables must have been filled beforehand. The week matters because the
// resources joined to the teacher are asked for that week alone.
std::array<std::vector<std::uint32_t>, 3> RessourcesAccompagnant(std::uint32_t cours,
                                                                 std::uint32_t professeur,
                                                                 int semaine) {
  const TypeDomaineHebdomadaire w = SemaineSeule(semaine);
  const InfosBlocs::TListesAssociees g =
      InfosBlocs::RessourcesAssociees(1, cours, RCR::Professeur, professeur, w);
  const InfosBlocs::TListesAssociees k =
      InfosBlocs::RessourcesAssociees(2, cours, RCR::Professeur, professeur, w);
  return {Rangs(g.Ressources[RCR::Groupe], RangsGroupes), Rangs(k.Ressources[RCR::Classe], RangsClasses),
          Rangs(k.Ressources[RCR::PartieDeClasse], RangsParties)};
}

std::vector<std::string> NomsRessources(const std::array<std::vector<std::uint32_t>, 3>& ressources) {
  std::vector<std::string> v;
  for (std::uint32_t rang : ressources[0]) {
    TGroupe g{};
    if (WinGroupe::Unite().CopierArticle(RangsGroupes.Numero(rang), &g)) v.push_back(g.Nom.str());
  }
  // A class that can't be read adds an empty name here; TexteRessources leaves such names out so
  // that no stray comma appears.
  for (std::uint32_t rang : ressources[1]) v.push_back(NomClasse(RangsClasses.Numero(rang)));
  for (std::uint32_t rang : ressources[2]) {
    const std::uint32_t n = RangsParties.Numero(rang);
    if (n != 0) v.push_back(WinPartieDeClasse::LibellePartieDeClasse(n, 2));
  }
  return v;
}

std::string TexteRessources(const std::array<std::vector<std::uint32_t>, 3>& ressources) {
  std::string t;
  for (const std::string& nom : NomsRessources(ressources)) {
    if (nom.empty()) continue;
    if (!t.empty()) t += ", ";
    t += nom;
  }
  return t;
}

std::vector<std::uint32_t> TousLesProfesseurs() {
  std::vector<std::uint32_t> v;
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t nonDesigne = WinProfesseur::NumeroProfesseurNonDesigne();
  TGardePosition garde(WinProfesseur::Unite());
  WinProfesseur::ParcourirProfesseurs(0, [&] {
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    if (n != defaut && n != nonDesigne) v.push_back(n);
    return false;
  });
  return v;
}

// Replaces the rows and the totals by reason for the given teachers. The visibility of the new
// rows follows the stored level, so branches opened by hand are not kept.
void CalculerServicesAbsentsProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  LignesP.clear();
  Motifs.clear();
  // Must come before any row is built, as the rows copy their ranks from these tables. Subjects
  // are ranked by their sort value here, whereas the class computation ranks them by label.
  RemplirRangs(true);
  const TPeriode periode = Periode();
  const std::int32_t niveau = NiveauProfesseurs();
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::array<std::vector<std::uint32_t>, 3>,
                      std::int32_t, std::uint32_t>,
           std::size_t>
      index;
  for (std::uint32_t prof : professeurs) {
    const std::uint32_t rangProf = RangsProfesseurs.Rang(prof);
    // Rank 0 means that the teacher is not in the table by name, so he gets no row.
    if (rangProf == 0) continue;
    for (const TTranche& t : Tranches(prof, periode)) {
      const int semaine = W::SemaineDePlaceAbsence(t.PlaceDebut);
      if (semaine < 1 || semaine > 52) continue;
      const TypeDomaineHebdomadaire w = SemaineSeule(semaine);
      for (const TCoursLu& c : CoursDeRessource(RCR::Professeur, prof, w)) {
        std::int32_t debut = 0, nombre = 0;
        if (!OccurrenceAbsente(c, t, debut, nombre)) continue;
        TServiceAbsentProfesseur l;
        RemplirOccurrence(l, prof, c, t);
        l.Ressources = RessourcesAccompagnant(c.Numero, prof, semaine);
        l.Visible = niveau == 2;
        // One row object is reused for the runs of an occurrence; each pass must therefore set
        // place, durations and outcome again before the row is stored.
        for (const TRun& r : Runs(c, t, prof, debut, nombre)) {
          l.Place = r.Place;
          l.Duree = Minutes(r.Nombre);
          l.DureePonderee = Ponderee(l.Duree, c.Ponderation);
          l.Etat = r.Etat;
          AjouterLigneProfesseur(index, l);
        }
      }
    }
  }
  // The totals of each teacher, and of each subject and classes.
  const std::size_t details = LignesP.size();
  for (std::size_t i = 0; i < details; ++i) {
    // A copy is needed, because adding a total can make LignesP reallocate and would leave a
    // reference dangling.
    const TServiceAbsentProfesseur d = LignesP[i];
    TServiceAbsentProfesseur total;
    total.Professeur = d.Professeur;
    total.RangProfesseur = d.RangProfesseur;
    total.Duree = d.Duree;
    total.DureePonderee = d.DureePonderee;
    // With subject, place and course left at zero, the details of one teacher share one key and
    // add up. Details of 60 and 30 minutes give him a total of 90.
    total.Visible = true;
    // Total rows have no course: the reasons' totals leave them out.
    AjouterLigneProfesseur(index, total);
    // The same object is then given the subject and the resources, which makes it the key of the
    // second level of totals. It must be added after the teacher's total, not before.
    total.Matiere = d.Matiere;
    total.RangMatiere = d.RangMatiere;
    total.Ressources = d.Ressources;
    total.Visible = niveau >= 1;
    AjouterLigneProfesseur(index, total);
  }
}

const std::vector<TServiceAbsentProfesseur>& LignesProfesseurs() { return LignesP; }

// Calls the action once for each run, straight from the absences. It neither reads nor changes the
// stored rows and needs no ranks, so it can be used without a computation.
void ParcourirOccurrencesAbsentes(std::uint32_t professeur,
                                  const std::function<void(const TOccurrenceAbsente&)>& action) {
  const TPeriode periode = Periode();
  for (const TTranche& t : Tranches(professeur, periode)) {
    const int semaine = W::SemaineDePlaceAbsence(t.PlaceDebut);
    if (semaine < 1 || semaine > 52) continue;
    for (const TCoursLu& c : CoursDeRessource(RCR::Professeur, professeur, SemaineSeule(semaine))) {
      std::int32_t debut = 0, nombre = 0;
      if (!OccurrenceAbsente(c, t, debut, nombre)) continue;
      for (const TRun& r : Runs(c, t, professeur, debut, nombre)) {
        TOccurrenceAbsente o;
        o.Professeur = professeur;
        o.Cours = c.Numero;
        o.Matiere = c.Matiere;
        o.Motif = t.Motif;
        o.Place = r.Place;
        o.Nombre = r.Nombre;
        o.Etat = r.Etat;
        o.CoEnseignement = c.CoEnseignement;
        o.Semaine = semaine;
        action(o);
      }
    }
  }
}
const std::vector<TTotalMotifAbsence>& TotauxMotifs() { return Motifs; }

std::vector<TRessourceClasse> ToutesLesClasses() {
  std::vector<TRessourceClasse> v;
  const std::uint32_t defaut = WinClasse::NumeroClasseParDefaut();
  TGardePosition garde(WinClasse::Unite());
  WinClasse::ParcourirClasses(0, [&] {
    const std::uint32_t n = WinClasse::Unite().NumeroCourant();
    if (n != defaut) v.push_back({RCR::Classe, n});
    return false;
  });
  return v;
}

// Rebuilds the rows by class. Unlike the computation by teacher, it starts from the courses of
// each class or part and looks for their absent teachers, and it filters the outcomes by the three
// display options.
void CalculerServicesAbsentsClasses(const std::vector<TRessourceClasse>& ressources,
                                    bool sansParties) {
  LignesC.clear();
  RemplirRangs(false);
  const TPeriode periode = Periode();
  const std::int32_t niveau = NiveauClasses();
  // The resources to visit, a class followed by its parts.
  std::vector<TRessourceClasse> visites;
  // Keeps the first mention of a resource, so a part given explicitly and met again under its
  // class is visited once.
  auto visiter = [&](TRessourceClasse r) {
    for (const TRessourceClasse& v : visites)
      if (v.Genre == r.Genre && v.Numero == r.Numero) return;
    visites.push_back(r);
  };
  for (const TRessourceClasse& r : ressources) {
    visiter(r);
    if (r.Genre != RCR::Classe || sansParties) continue;
    TGardePosition garde(WinPartieDeClasse::Unite());
    WinPartieDeClasse::ParcourirPartiesDeLaClasse(r.Numero, [&] {
      visiter({RCR::PartieDeClasse, WinPartieDeClasse::Unite().NumeroCourant()});
      return false;
    });
  }
  std::map<std::uint32_t, std::vector<TTranche>> tranches;
  // A teacher is often met through several classes, so his slices are read once and kept. The
  // returned reference stays good when other teachers are added, as a map doesn't move its
  // elements.
  auto tranchesDe = [&](std::uint32_t prof) -> const std::vector<TTranche>& {
    auto it = tranches.find(prof);
    if (it == tranches.end()) it = tranches.emplace(prof, Tranches(prof, periode)).first;
    return it->second;
  };
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t,
                      std::uint32_t>,
           std::size_t>
      index;
  for (const TRessourceClasse& r : visites) {
    TServiceAbsentClasse base;
    if (r.Genre == RCR::PartieDeClasse) {
      TPartieDeClasse p{};
      if (!WinPartieDeClasse::Unite().CopierArticle(r.Numero, &p)) continue;
      // A part is stored under its class: both ranks are set, so its rows come after those of the
      // class as a whole.
      base.Classe = p.Classe;
      base.Partie = r.Numero;
      base.RangPartie = RangsParties.Rang(r.Numero);
    } else {
      base.Classe = r.Numero;
    }
    base.RangClasse = RangsClasses.Rang(base.Classe);
    if (base.RangClasse == 0) continue;
    for (const TCoursLu& c : CoursDeRessource(r.Genre, r.Numero, periode.Semaines)) {
      for (std::uint32_t prof :
           InfosBlocs::ProfesseursAssocies(c.Numero, r.Genre, r.Numero, periode.Semaines)) {
        for (const TTranche& t : tranchesDe(prof)) {
          std::int32_t debut = 0, nombre = 0;
          if (!OccurrenceAbsente(c, t, debut, nombre)) continue;
          // An ordinary course has one outcome and can be dropped at once. A co-taught one may
          // have several, so its runs are filtered one by one in the loop below.
          if (!c.CoEnseignement && !GardeeSelonOptions(false, t.Remplacant)) continue;
          const TypeDomaineHebdomadaire w = SemaineSeule(W::SemaineDePlaceAbsence(t.PlaceDebut));
          TServiceAbsentClasse l = base;
          RemplirOccurrence(l, prof, c, t);
          const InfosBlocs::TListesAssociees s =
              InfosBlocs::RessourcesAssociees(3, c.Numero, RCR::Professeur, prof, w);
          l.Salle = s.Ressources[RCR::Salle].empty() ? 0 : s.Ressources[RCR::Salle].front();
          l.Visible = niveau == 2;
          for (const TRun& run : Runs(c, t, prof, debut, nombre)) {
            if (c.CoEnseignement && !GardeeSelonOptions(true, run.Etat)) continue;
            l.Place = run.Place;
            l.Duree = Minutes(run.Nombre);
            l.Etat = run.Etat;
            // An occurrence met again for the same class, part, teacher and place adds its
            // duration to the first row instead of making a second one.
            const auto cle = std::make_tuple(l.RangClasse, l.RangPartie, l.RangMatiere,
                                             l.RangProfesseur, l.Place, l.RangCours);
            auto [it, nouvelle] = index.try_emplace(cle, LignesC.size());
            if (nouvelle)
              LignesC.push_back(l);
            else
              LignesC[it->second].Duree += l.Duree;
          }
        }
      }
    }
  }
  // The order of each occurrence: teacher, course, place.
  const std::size_t details = LignesC.size();
  {
    std::vector<std::size_t> o(details);
    for (std::size_t i = 0; i < details; ++i) o[i] = i;
    // The index closes the comparison, so rows with equal keys still have a definite order
    // although std::sort is not stable.
    std::sort(o.begin(), o.end(), [](std::size_t a, std::size_t b) {
      const TServiceAbsentClasse &x = LignesC[a], &y = LignesC[b];
      return std::tie(x.RangProfesseur, x.RangCours, x.Place, a) <
             std::tie(y.RangProfesseur, y.RangCours, y.Place, b);
    });
    // Orders start at 1; total rows keep 0 and so come before the details of their subject.
    for (std::size_t i = 0; i < details; ++i) LignesC[o[i]].Ordre = static_cast<std::uint32_t>(i + 1);
  }
  // Totals of classes, parts and subjects; one course row per co-taught
  // occurrence, which carries its duration once.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, std::size_t> totaux;
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::int32_t>, std::size_t>
      coursLignes;
  // Finds or creates the total row for a class, part and subject, then adds the duration to it.
  // Visibility is set only on creation.
  auto total = [&](const TServiceAbsentClasse& d, std::uint32_t partie, std::uint32_t rangPartie,
                   std::uint32_t matiere, std::uint32_t rangMatiere, bool visible,
                   std::uint32_t duree) {
    auto [it, nouvelle] =
        totaux.try_emplace(std::make_tuple(d.RangClasse, rangPartie, rangMatiere), LignesC.size());
    if (nouvelle) {
      TServiceAbsentClasse t;
      t.Classe = d.Classe;
      t.RangClasse = d.RangClasse;
      t.Partie = partie;
      t.RangPartie = rangPartie;
      t.Matiere = matiere;
      t.RangMatiere = rangMatiere;
      t.Visible = visible;
      LignesC.push_back(t);
    }
    LignesC[it->second].Duree += duree;
  };
  for (std::size_t i = 0; i < details; ++i) {
    const TServiceAbsentClasse d = LignesC[i];
    // Totals are taken before the co-taught rows are cleared below. For a 60 minute course with
    // two absent teachers, the first row adds 60, then both rows are set to 0, and the second adds
    // 0: the total is 60, not 120.
    total(d, d.Partie, d.RangPartie, 0, 0, true, d.Duree);
    // Makes sure that the class has a row above its part, but adds no time to it: the part's
    // duration stays in the part's own totals.
    if (d.Partie != 0) total(d, 0, 0, 0, 0, true, 0);
    total(d, d.Partie, d.RangPartie, d.Matiere, d.RangMatiere, niveau >= 1, d.Duree);
    if (!d.CoEnseignement) continue;
    const auto cle = std::make_tuple(d.RangClasse, d.RangPartie, d.RangCours, d.Place);
    auto it = coursLignes.find(cle);
    if (it != coursLignes.end()) {
      const std::uint32_t ordre = LignesC[it->second].Ordre;
      if (ordre > d.Ordre)
        for (TServiceAbsentClasse& l : LignesC)
          if (l.RangClasse == d.RangClasse && l.RangPartie == d.RangPartie &&
              l.RangCours == d.RangCours && l.Place == d.Place)
            l.Ordre = d.Ordre;
      continue;
    }
    // The course row copies the first teacher's row met, with its duration and room, and has no
    // teacher. It still carries that teacher's reason, which is why the reason's texts test the
    // teacher number.
    TServiceAbsentClasse c = d;
    c.Professeur = 0;
    c.RangProfesseur = 0;
    coursLignes.emplace(cle, LignesC.size());
    LignesC.push_back(c);
    // The loop stops at the detail rows, so the course row just added keeps its duration and room.
    for (std::size_t j = 0; j < details; ++j) {
      TServiceAbsentClasse& l = LignesC[j];
      if (l.RangClasse == d.RangClasse && l.RangPartie == d.RangPartie &&
          l.RangCours == d.RangCours && l.Place == d.Place) {
        l.Duree = 0;
        l.Salle = 0;
      }
    }
  }
}

const std::vector<TServiceAbsentClasse>& LignesClasses() { return LignesC; }

// Returns indices into the rows, not the rows. Without toutes, only visible rows are listed, and a
// position in that result is what BasculerBranche expects.
std::vector<std::size_t> Ordre(bool enProfesseurs, bool toutes) {
  std::vector<std::size_t> o;
  const std::size_t n = enProfesseurs ? LignesP.size() : LignesC.size();
  for (std::size_t i = 0; i < n; ++i)
    if (toutes || (enProfesseurs ? LignesP[i].Visible : LignesC[i].Visible)) o.push_back(i);
  if (enProfesseurs)
    std::sort(o.begin(), o.end(),
              [](std::size_t a, std::size_t b) { return AvantP(LignesP[a], LignesP[b]); });
  else
    std::sort(o.begin(), o.end(),
              [](std::size_t a, std::size_t b) { return AvantC(LignesC[a], LignesC[b]); });
  return o;
}

std::size_t NombreLignesVisibles(bool enProfesseurs) {
  if (enProfesseurs)
    return static_cast<std::size_t>(std::count_if(
        LignesP.begin(), LignesP.end(), [](const TServiceAbsentProfesseur& l) { return l.Visible; }));
  return static_cast<std::size_t>(std::count_if(
      LignesC.begin(), LignesC.end(), [](const TServiceAbsentClasse& l) { return l.Visible; }));
}

// Stores the level and applies it to the rows already computed, without a new computation.
// Branches opened or closed one at a time are overwritten.
void ChangerNiveau(bool enProfesseurs, std::int32_t niveau) {
  niveau = Borne(niveau);
  if (enProfesseurs) {
    FixerNiveauProfesseurs(niveau);
    for (TServiceAbsentProfesseur& l : LignesP)
      l.Visible = VisibleAuNiveau(l.RangMatiere, l.RangCours, niveau);
  } else {
    FixerNiveauClasses(niveau);
    for (TServiceAbsentClasse& l : LignesC)
      l.Visible = VisibleAuNiveau(l.RangMatiere, l.RangCours, niveau);
  }
}

// Takes a position among the visible rows and returns true only if there was something to open or
// close. Positions taken before the call no longer match the display after it.
bool BasculerBranche(bool enProfesseurs, std::size_t position) {
  const std::vector<std::size_t> o = Ordre(enProfesseurs);
  if (position >= o.size()) return false;
  const std::size_t r = o[position];
  // The rows under the clicked one: same owner (teacher, or class and part),
  // and for a subject row same subject (and accompanying resources).
  auto sous = [&](std::size_t i, bool& enfant) -> bool {
    if (enProfesseurs) {
      const TServiceAbsentProfesseur &c = LignesP[r], &l = LignesP[i];
      // Total rows of the owner itself are not under it. For an owner row the whole remainder
      // counts as being below, but only the subject rows are direct children.
      if (l.RangProfesseur != c.RangProfesseur || l.RangMatiere == 0) return false;
      if (c.RangMatiere == 0) {
        enfant = l.RangCours == 0;
        return true;
      }
      if (l.RangMatiere != c.RangMatiere || l.Ressources != c.Ressources || l.RangCours == 0)
        return false;
      enfant = true;
      return true;
    }
    const TServiceAbsentClasse &c = LignesC[r], &l = LignesC[i];
    if (l.RangClasse != c.RangClasse || l.RangPartie != c.RangPartie || l.RangMatiere == 0)
      return false;
    if (c.RangMatiere == 0) {
      enfant = l.RangCours == 0;
      return true;
    }
    if (l.RangMatiere != c.RangMatiere || l.RangCours == 0) return false;
    enfant = true;
    return true;
  };
  const bool detail = enProfesseurs ? LignesP[r].RangCours != 0 : LignesC[r].RangCours != 0;
  // A course row has nothing beneath it, so the click changes nothing.
  if (detail) return false;
  // Open when the first direct child is hidden; close otherwise.
  const std::vector<std::size_t> toutes = Ordre(enProfesseurs, true);
  bool ouvert = false, trouve = false;
  // Visible rows come first in this order, so the first direct child found is a visible one if
  // there is any. A branch with a single child showing is therefore closed, not completed.
  for (std::size_t i : toutes) {
    bool enfant = false;
    if (i == r || !sous(i, enfant) || !enfant) continue;
    ouvert = enProfesseurs ? LignesP[i].Visible : LignesC[i].Visible;
    trouve = true;
    break;
  }
  if (!trouve) return false;
  // Closing hides every row below, at both levels. Opening shows the direct children only, so a
  // reopened teacher shows his subjects with their courses still folded.
  for (std::size_t i : toutes) {
    bool enfant = false;
    if (i == r || !sous(i, enfant)) continue;
    bool& v = enProfesseurs ? LignesP[i].Visible : LignesC[i].Visible;
    if (ouvert)
      v = false;
    else if (enfant)
      v = true;
  }
  return true;
}

void Vider() {
  LignesP.clear();
  LignesC.clear();
  Motifs.clear();
}

// ---- Texts

std::string TexteEtat(std::int32_t etat) {
  // Positive values are teacher numbers and are handled before the fixed codes. The values -2 and
  // -3 read the same, and 0, nothing decided, gives an empty text.
  if (etat > 0) return WinProfesseur::LibelleProfesseur(static_cast<std::uint32_t>(etat), 3);
  switch (etat) {
    case -1:
      return Traduire("FicAssurPermanence");
    case -2:
    case -3:
      return Traduire("FicAssurAnnule");
    case -4:
      return Traduire("FicAssurMaintenu");
    default:
      return {};
  }
}

std::string TexteDuree(std::uint32_t minutes) {
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(minutes), false, false);
}

std::string TexteDate(std::int32_t place) {
  std::string t = FormatDateTime("dd/mm/yyyy", W::DateDePlaceAbsence(place));
  t += ' ';
  t += Traduire("FicAssurAAccent");
  t += ' ';
  t += WinAffAbsence::HeureDePlace(place, false);
  return t;
}

namespace {

std::string LibelleMatiere(std::uint32_t matiere) {
  TMatiere m{};
  return matiere != 0 && WinMatiere::Unite().CopierArticle(matiere, &m) ? m.Libelle.str()
                                                                          : std::string();
}

std::string StatutMotif(std::uint32_t motif) {
  TMotifAbsence m{};
  if (motif == 0 || !WinMotifAbsence::Unite().CopierArticle(motif, &m)) return {};
  return Traduire(m.StatutMotif != 0 ? "FicassurP" : "FicassurA");
}


}  // namespace

std::string TexteProfesseur(const TServiceAbsentProfesseur& l) {
  return l.Professeur == 0 ? std::string() : WinProfesseur::LibelleProfesseur(l.Professeur, 3);
}
std::string TexteMatiereProfesseur(const TServiceAbsentProfesseur& l) {
  return l.RangMatiere == 0 ? std::string() : LibelleMatiere(l.Matiere);
}
std::string TexteClassesProfesseur(const TServiceAbsentProfesseur& l) {
  return TexteRessources(l.Ressources);
}
std::string TexteDureeProfesseur(const TServiceAbsentProfesseur& l) { return TexteDuree(l.Duree); }
std::string TexteDureePondereeProfesseur(const TServiceAbsentProfesseur& l) {
  return TexteDuree(l.DureePonderee);
}
// A total row has no single date, reason or outcome; course rank 0 marks it, and these texts stay
// empty.
std::string TexteDateProfesseur(const TServiceAbsentProfesseur& l) {
  return l.RangCours == 0 ? std::string() : TexteDate(l.Place);
}
std::string TexteMotifProfesseur(const TServiceAbsentProfesseur& l) {
  return l.RangCours == 0 ? std::string() : WinMotifAbsence::LibelleMotifAbsence(l.Motif);
}
std::string TexteStatutMotifProfesseur(const TServiceAbsentProfesseur& l) {
  return l.RangCours == 0 || l.Professeur == 0 ? std::string() : StatutMotif(l.Motif);
}
std::string TexteEtatProfesseur(const TServiceAbsentProfesseur& l) {
  return l.RangCours == 0 ? std::string() : TexteEtat(l.Etat);
}
std::string TexteDureeMotif(const TTotalMotifAbsence& t) { return TexteDuree(t.Duree); }
std::string TexteDureePondereeMotif(const TTotalMotifAbsence& t) {
  return TexteDuree(t.DureePonderee);
}

// Recognises the teachers' rows whose time was moved to the row of their co-taught course. Their
// room, duration and date are left blank, since the course row already shows them.
bool EstProfesseurSansDuree(const TServiceAbsentClasse& l) {
  return l.CoEnseignement && l.Professeur != 0 && l.RangCours != 0 && l.Duree == 0;
}

std::string TexteClasse(const TServiceAbsentClasse& l) {
  return l.Partie != 0 ? WinPartieDeClasse::LibellePartieDeClasse(l.Partie, 2) : NomClasse(l.Classe);
}
std::string TexteMatiereClasse(const TServiceAbsentClasse& l) {
  return l.RangMatiere == 0 ? std::string() : LibelleMatiere(l.Matiere);
}
std::string TexteProfesseurClasse(const TServiceAbsentClasse& l) {
  if (l.RangCours == 0) return {};
  // The row of a co-taught course names the teachers of the course in that week, absent or not;
  // the rows of its absent teachers are indented by four spaces to show that they belong to it.
  if (l.CoEnseignement && l.Professeur == 0)
    return TexteProfesseursDuCours(l.Cours, W::SemaineDePlaceAbsence(l.Place));
  if (l.Professeur == 0) return {};
  std::string t = l.CoEnseignement ? "    " : "";
  t += WinProfesseur::LibelleProfesseur(l.Professeur, 3);
  return t;
}
// Week 0 stands for weeks 1 to 52. A teacher met several times in the walk is written once, where
// he is first met.
std::string TexteProfesseursDuCours(std::uint32_t cours, int semaine) {
  std::string t;
  std::vector<std::uint32_t> vus;
  TGardePosition garde(WinProfesseur::Unite());
  RCR::ParcourirRessourcesDeGenreDuCours(
      cours, RCR::Professeur,
      [&](TInfosRessourceParcourue& infos) {
        if (std::find(vus.begin(), vus.end(), infos.Numero) != vus.end()) return false;
        vus.push_back(infos.Numero);
        if (!t.empty()) t += ", ";
        t += WinProfesseur::LibelleProfesseur(infos.Numero, 3);
        return false;
      },
      nullptr, false, false, false,
      semaine == 0 ? TypeDomaineHebdomadaire::Intervalle(1, 52) : SemaineSeule(semaine));
  return t;
}

std::string TexteSalleClasse(const TServiceAbsentClasse& l) {
  TSalle s{};
  if (l.Salle == 0 || EstProfesseurSansDuree(l) || !WinSalle::Unite().CopierArticle(l.Salle, &s))
    return {};
  return s.Nom.str();
}
std::string TexteDureeClasse(const TServiceAbsentClasse& l) {
  return EstProfesseurSansDuree(l) ? std::string() : TexteDuree(l.Duree);
}
std::string TexteDateClasse(const TServiceAbsentClasse& l) {
  return l.RangCours == 0 || EstProfesseurSansDuree(l) ? std::string() : TexteDate(l.Place);
}
// The row of a co-taught course may cover teachers absent for different reasons, so without a
// teacher no reason is written.
std::string TexteMotifClasse(const TServiceAbsentClasse& l) {
  return l.RangCours == 0 || l.Professeur == 0 ? std::string()
                                               : WinMotifAbsence::LibelleMotifAbsence(l.Motif);
}
std::string TexteStatutMotifClasse(const TServiceAbsentClasse& l) {
  return l.RangCours == 0 || l.Professeur == 0 ? std::string() : StatutMotif(l.Motif);
}
std::string TexteEtatClasse(const TServiceAbsentClasse& l) {
  return l.RangCours == 0 ? std::string() : TexteEtat(l.Etat);
}

// Describes the given absences for mail merge, in order of first place. Number 0, absences that
// can't be read and those with reversed places are left out.
std::vector<WinCourrierRubriquesZEM::TAbsencePublipostee> AbsencesPublipostees(
    const std::vector<std::uint32_t>& absences) {
  using WinCourrierRubriquesZEM::TAbsencePublipostee;
  using WinCourrierRubriquesZEM::TRemplacementPubliposte;
  std::vector<TAbsencePublipostee> v;
  const std::int32_t s = W::PlacesParSemaine();
  if (s <= 0) return v;
  std::vector<TAbsence> lues;
  for (std::uint32_t n : absences) {
    TAbsence a{};
    if (n != 0 && A::Unite().CopierArticle(n, &a) && a.PlaceFin >= a.PlaceDebut) lues.push_back(a);
  }
  std::stable_sort(lues.begin(), lues.end(),
                   [](const TAbsence& x, const TAbsence& y) { return x.PlaceDebut < y.PlaceDebut; });
  // Needed first: RessourcesAccompagnant turns resources into ranks and NomsRessources turns them
  // back into numbers, both through these tables.
  PreparerRangs();
  for (const TAbsence& a : lues) {
    TAbsencePublipostee x;
    x.Professeur = a.Professeur;
    x.PlaceDebut = a.PlaceDebut;
    std::vector<std::pair<std::int32_t, TRemplacementPubliposte>> lignes;
    // Each week the absence meets, not only the week of its first place.
    for (std::int32_t debut = a.PlaceDebut; debut <= a.PlaceFin; debut = (debut / s + 1) * s) {
      // Each piece ends with its week, as OccurrenceAbsente requires. With 70 places a week, an
      // absence on 60 to 150 gives 60 to 69, 70 to 139 and 140 to 150. The decision stays at 0,
      // because that function doesn't read it.
      TTranche t;
      t.PlaceDebut = debut;
      t.PlaceFin = std::min(a.PlaceFin, (debut / s + 1) * s - 1);
      const int semaine = W::SemaineDePlaceAbsence(t.PlaceDebut);
      if (semaine < 1 || semaine > 52) continue;
      for (const TCoursLu& c : CoursDeRessource(RCR::Professeur, a.Professeur, SemaineSeule(semaine))) {
        std::int32_t premiere = 0, nombre = 0;
        if (!OccurrenceAbsente(c, t, premiere, nombre)) continue;
        TRemplacementPubliposte l;
        l.Intervalle = WinAffAbsence::TexteDatesAbsence(premiere, premiere + nombre - 1);
        // The subject comes from the absence, not from the course that was missed.
        l.Matiere = a.Matiere;
        l.Ressources = NomsRessources(RessourcesAccompagnant(c.Numero, a.Professeur, semaine));
        const InfosBlocs::TListesAssociees salles = InfosBlocs::RessourcesAssociees(
            3, c.Numero, RCR::Professeur, a.Professeur, SemaineSeule(semaine));
        TSalle salle{};
        if (!salles.Ressources[RCR::Salle].empty() &&
            WinSalle::Unite().CopierArticle(salles.Ressources[RCR::Salle].front(), &salle))
          l.Salle = salle.Nom.str();
        l.Places = nombre;
        // The first place is kept beside the line only for the sort below, since the line itself
        // holds the interval as text.
        lignes.emplace_back(premiere, std::move(l));
      }
    }
    // The lines in the order of their places, whatever the courses' order.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const auto& p, const auto& q) { return p.first < q.first; });
    for (auto& [premiere, l] : lignes) x.Lignes.push_back(std::move(l));
    // An absence that meets no course is still returned, with an empty list of lines.
    v.push_back(std::move(x));
  }
  return v;
}

// Registers the texts, hands AbsencesPublipostees to the mail merge services, empties the rows and
// turns the three display options on, so that no kind of outcome is filtered out at the start.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinCourrierRubriquesZEM::Services.AbsencesPublipostees = AbsencesPublipostees;
  Vider();
  AfficherRemplacements = AfficherPermanences = AfficherCoEnseignements = true;
}

}  // namespace zem::WinAssure
