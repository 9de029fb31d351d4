/*
 * Sort keys for courses, subjects and students are worked out here and written into their records,
 * while the sorting of the teacher, class, group, room and pole lists is passed to hooks in
 * Services. A sort takes its columns from the shared state etat, turns each record into a 32-bit
 * number or a short text whose smallest value comes first, and rewrites the record when the key
 * has changed. Course columns read ranks from a cached context, which Contexte rebuilds once the
 * tables it was built from have changed. After a sort the list gets its selection applied again
 * and the pending flag is cleared. Initialiser has to run first, since it declares the hooks,
 * registers the settings section and empties the state and the cache.
 */
#include "ui/lists/WinTri.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "app/noyau/WinAffichage.h"
#include "exchange/text/WinImpor.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinFusionBases.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"
#include "framework/noyau/Patience.h"
#include "ui/lists/TableTri.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinSousFamille.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinColon.h"

namespace zem::WinTri {

namespace {

// Shown as the waiting message when a sort runs with avecAttente.
const Traduction::TTexte Textes[] = {
    {"WinTriEnCours", "Tri en cours..."},
};

// One instance serves the whole module: the saved settings (Reglages), the columns in use and the
// flags of sorts still to do. Only Reglages goes through EnOctets and DepuisOctets, so the rest
// does not outlive a session.
TEtatTri etat;

// ---- The settings' bytes

// The maxima kept on reading, in the order of the 26 bytes.
constexpr std::array<std::uint8_t, OctetsReglages> Maxima{
    6, 6, 52, 52, 52, 9, 9, 9, 24, 24, 24, 6, 6, 6, 25, 25, 25, 25, 6, 6, 6, 17, 17, 17, 17, 17};

// ---- The ranks the course columns read

// The rank of each record in an index, by record number (0: no record).
std::vector<std::uint32_t> Rangs(const TUniteTable& u, std::uint32_t index) {
  std::vector<std::uint32_t> r;
  const void* h = u.Handle();
  // A table without a handle gives an empty vector, which Lire then reads as rank 0 for any
  // number.
  if (!h) return r;
  std::uint32_t rang = 0;
  for (Xi::TCurseurXi c(h, index); c.Suivant();) {
    const std::uint32_t n = c.Numero();
    // The index is walked in key order, so record numbers arrive in no order and the vector grows
    // by half its size beyond need. With 10 entries and record 10, it goes to 10 + 1 + 5 = 16.
    if (n >= r.size()) r.resize(static_cast<std::size_t>(n) + 1 + r.size() / 2, 0);
    // Ranks begin at 1, which leaves 0 free to mean that no record has this number.
    r[n] = ++rang;
  }
  return r;
}

// Numbers beyond the vector read as 0, like gaps inside it, so callers test a single value for "no
// rank".
std::uint32_t Lire(const std::vector<std::uint32_t>& v, std::uint32_t n) {
  return n < v.size() ? v[n] : 0;
}

// The product of two week domains is their intersection: two domains meet when they share at least
// one week.
bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return !(a * b).Vide();
}

// Weeks 1 to 52. Construire compares period domains with it for equality, so a period counts as
// full-year only when it covers exactly these weeks.
constexpr TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

}  // namespace

// A snapshot of what the course columns need from other tables, so that sorting thousands of
// courses reads vectors instead of searching indexes. Construire fills it whole; it is not updated
// piece by piece.
class TContexteTri {
 public:
  // Each vector gives a rank by record number. Calendars have two: Calendriers3 follows the model
  // and label index and serves column 4, Calendriers4 follows the rank index and serves column 3.
  std::vector<std::uint32_t> Professeurs, Groupes, Classes, Parties, Salles, Matieres, Sites,
      Disciplines, Alternances, Modalites, Ponderations, Libelles, Calendriers3, Calendriers4,
      Periodes;
  // The class each part belongs to, by part number, so that a part can be placed just after its
  // class.
  std::vector<std::uint32_t> ClasseDePartie;
  std::vector<std::int32_t> CouleurMatiere;
  // The counts set the spacing of composed keys: parts and groups in ValeurClasse, periods as a
  // number of bits in ClePeriodes, alternances as an offset in column 20.
  std::uint32_t NombreParties = 0, NombreGroupes = 0, NombreAlternances = 0, NombrePeriodes = 0;
  // Courses holding the default discipline sort last, and those holding the default alternance get
  // a key from their number of weeks instead of a rank.
  std::uint32_t DisciplineParDefaut = 0, AlternanceParDefaut = 0;
  // Per calendar, the periods that do not cover the whole year, with their
  // weeks.
  std::vector<std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>>> PeriodesCalendrier;
  // Modification dates are counted from this origin (see OrigineDatesModification).
  TDateTime D0 = 0;

  // The counters of the tables it was built from.
  std::vector<std::uint64_t> Compteurs;
};

namespace {

// The list must name each table Construire reads: with one left out, a change in it would not be
// noticed and old ranks would stay in use. The order must stay fixed during a run, because the
// counters are compared place by place.
std::vector<TUniteTable*> TablesDuContexte() {
  return {&WinProfesseur::Unite(),
          &WinGroupe::Unite(),
          &WinClasse::Unite(),
          &WinPartieDeClasse::Unite(),
          &WinSalle::Unite(),
          &WinMatiere::Unite(),
          &WinSite::Unite(),
          &WinDiscipline::Unite(),
          &WinAlternance::Unite(),
          &WinModalite::Unite(),
          &WinPonderation::Unite(),
          &WinLibelleCours::Unite(),
          &WinCalendrier::Unite(),
          &WinPeriode::Unite(),
          &WinRelationAlternancePeriodeCalendrier::Unite()};
}

// One modification counter per table, then the start date of the school year. The date is added
// because D0 derives from it and no counter of these tables follows it.
std::vector<std::uint64_t> CompteursDuContexte() {
  std::vector<std::uint64_t> c;
  for (TUniteTable* u : TablesDuContexte()) c.push_back(u->Modification());
  std::uint64_t d0;
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
  // The date is copied bit for bit, so that comparing the vectors detects any change in it,
  // fractions included.
  std::memcpy(&d0, &debut, sizeof d0);
  c.push_back(d0);
  return c;
}

// The context passed in may hold an earlier build: each field is replaced or cleared, so nothing
// of the old tables remains.
void Construire(TContexteTri& c) {
  c.Professeurs = Rangs(WinProfesseur::Unite(), WinProfesseur::IndexNoms);
  c.Groupes = Rangs(WinGroupe::Unite(), WinGroupe::IndexNom);
  c.Classes = Rangs(WinClasse::Unite(), WinClasse::IndexNom);
  c.Parties = Rangs(WinPartieDeClasse::Unite(), WinPartieDeClasse::IndexPartitionNom);
  c.Salles = Rangs(WinSalle::Unite(), WinSalle::IndexNom);
  c.Matieres = Rangs(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  c.Sites = Rangs(WinSite::Unite(), WinSite::IndexNom);
  c.Disciplines = Rangs(WinDiscipline::Unite(), WinDiscipline::IndexNom);
  c.Alternances = Rangs(WinAlternance::Unite(), WinAlternance::IndexCode);
  c.Modalites = Rangs(WinModalite::Unite(), WinModalite::IndexCode);
  c.Ponderations = Rangs(WinPonderation::Unite(), WinPonderation::IndexValeur);
  c.Libelles = Rangs(WinLibelleCours::Unite(), WinLibelleCours::IndexLibelle);
  c.Calendriers3 = Rangs(WinCalendrier::Unite(), WinCalendrier::IndexModeleEtLibelle);
  c.Calendriers4 = Rangs(WinCalendrier::Unite(), WinCalendrier::IndexRang);
  c.Periodes = Rangs(WinPeriode::Unite(), WinPeriode::IndexDomaineEtLibelle);
  // The handle is tested before counting, so a table that is not open counts as 0 records.
  c.NombreParties = WinPartieDeClasse::Unite().Handle() ? WinPartieDeClasse::Unite().Nombre() : 0;
  c.NombreGroupes = WinGroupe::Unite().Handle() ? WinGroupe::Unite().Nombre() : 0;
  c.NombreAlternances = WinAlternance::Unite().Handle() ? WinAlternance::Unite().Nombre() : 0;
  c.NombrePeriodes = WinPeriode::Unite().Handle() ? WinPeriode::Unite().Nombre() : 0;
  c.DisciplineParDefaut =
      WinDiscipline::Unite().Handle() ? WinDiscipline::Unite().NumeroParDefaut() : 0;
  c.AlternanceParDefaut =
      WinAlternance::Unite().Handle() ? WinAlternance::Unite().NumeroParDefaut() : 0;
  // Cleared first, because the resize below only adds entries and would keep classes of parts
  // since deleted.
  c.ClasseDePartie.clear();
  if (WinPartieDeClasse::Unite().Handle()) {
    const auto vue = WinPartieDeClasse::Unite().Vue();
    for (auto k = vue.Curseur(0); k.Suivant();) {
      // Record numbers may have gaps; the entries skipped by the resize stay at 0, which means no
      // class.
      if (k.Numero() >= c.ClasseDePartie.size()) c.ClasseDePartie.resize(k.Numero() + 1u, 0);
      c.ClasseDePartie[k.Numero()] = k->Classe;
    }
  }
  c.CouleurMatiere.clear();
  if (WinMatiere::Unite().Handle()) {
    const auto vue = WinMatiere::Unite().Vue();
    for (auto k = vue.Curseur(0); k.Suivant();) {
      if (k.Numero() >= c.CouleurMatiere.size()) c.CouleurMatiere.resize(k.Numero() + 1u, 0);
      c.CouleurMatiere[k.Numero()] = k->CouleurMatiere;
    }
  }
  c.PeriodesCalendrier.clear();
  // Three tables take part; if one of them is not open, calendars have no periods and ClePeriodes
  // gets an empty list.
  if (WinCalendrier::Unite().Handle() && WinPeriode::Unite().Handle() &&
      WinRelationAlternancePeriodeCalendrier::Unite().Handle()) {
    const auto periodes = WinPeriode::Unite().Vue();
    for (auto k = WinCalendrier::Unite().Vue().Curseur(0); k.Suivant();) {
      const std::uint32_t cal = k.Numero();
      // A calendar gets its entry even when no period is kept for it, so an index below the
      // vector's size can be read directly.
      if (cal >= c.PeriodesCalendrier.size()) c.PeriodesCalendrier.resize(cal + 1u);
      for (std::uint32_t p : WinRelationAlternancePeriodeCalendrier::ListerPeriodesDuCalendrier(
               cal, false)) {
        const TPeriode* per = periodes.Si(p);
        // A link to a period that no longer exists is passed over. A full-year period is too: it
        // would meet any course that has weeks, and so would not tell courses apart.
        if (!per || per->DomainePeriode == Annee) continue;
        c.PeriodesCalendrier[cal].emplace_back(p, per->DomainePeriode);
      }
    }
  }
  c.D0 = OrigineDatesModification();
  // This is what marks the context as up to date: Contexte compares these values with fresh ones
  // at each call.
  c.Compteurs = CompteursDuContexte();
}

// The one cached context. When new it has no counters, which cannot equal the 16 values of
// CompteursDuContexte (15 tables and a date), so the first use builds it.
TContexteTri& ContexteCourant() {
  static TContexteTri c;
  return c;
}

// The links of a course of a genre over the whole year, read in place.
template <class F>
void PourLesLiens(std::uint32_t cours, std::uint8_t genre, F&& f) {
  WinAffMatiere::PourLesLiensDuCours(cours, genre, Annee, std::forward<F>(f));
}

// A course with several resources of a genre is placed by the one that comes first: ranks 12 and 5
// give 5. Resources without a rank are ignored, and a course left with none gets MaxInt and sorts
// last.
std::int32_t MinRang(const std::vector<std::uint32_t>& rangs, std::uint32_t cours,
                     std::uint8_t genre) {
  std::int64_t m = MaxInt;
  PourLesLiens(cours, genre, [&](const TRelationCoursRessource& l, std::uint32_t) {
    const std::uint32_t r = Lire(rangs, l.Ressource);
    if (r != 0) m = std::min<std::int64_t>(m, r);
  });
  return static_cast<std::int32_t>(m);
}

// A class's value among the classes and parts; a part's, its class's plus its own rank.
std::int64_t ValeurClasse(const TContexteTri& c, std::uint32_t classe) {
  // Classes are spaced by the number of parts plus one, and raised above the group ranks. With 40
  // parts and 6 groups, the class of rank 3 is worth 3 x 41 + 6 = 129, its part of rank 7 is worth
  // 136, and the next class 170, so parts stay between their class and the next one.
  const std::uint32_t r = Lire(c.Classes, classe);
  if (r == 0) return MaxInt;
  // The product is made in 64 bits, as rank times number of parts could pass 32 bits;
  // ValeurClasseCours brings it back into range.
  return static_cast<std::int64_t>(r) * (c.NombreParties + 1) + c.NombreGroupes;
}

// Groups are looked at first, then classes, then parts. A course with a ranked group takes the
// smallest group rank, which lies below any class value.
std::int32_t ValeurClasseCours(const TContexteTri& c, std::uint32_t cours) {
  const std::int32_t g = MinRang(c.Groupes, cours, WinRelationCoursRessource::Groupe);
  if (g != MaxInt) return g;
  std::int64_t m = MaxInt;
  bool classe = false;
  PourLesLiens(cours, WinRelationCoursRessource::Classe,
               [&](const TRelationCoursRessource& l, std::uint32_t) {
    // Set even for a class without a rank: as soon as the course has a class link, its parts no
    // longer count.
    classe = true;
    m = std::min(m, ValeurClasse(c, l.Ressource));
  });
  if (!classe)
    PourLesLiens(cours, WinRelationCoursRessource::PartieDeClasse,
                 [&](const TRelationCoursRessource& l, std::uint32_t) {
                   // A part needs both its class's value and its own rank. If either is missing,
                   // it leaves the minimum as it was.
                   const std::int64_t v = ValeurClasse(c, Lire(c.ClasseDePartie, l.Ressource));
                   const std::uint32_t r = Lire(c.Parties, l.Ressource);
                   if (v != MaxInt && r != 0) m = std::min(m, v + r);
                 });
  // Values beyond 32 bits become MaxInt and sort last with the courses that have nothing.
  return static_cast<std::int32_t>(std::min<std::int64_t>(m, MaxInt));
}

// Number 0, the absence of a link, and a number without a rank both give MaxInt, so empty cells
// end up at the bottom of the list.
std::int32_t RangOuDernier(const std::vector<std::uint32_t>& rangs, std::uint32_t numero) {
  const std::uint32_t r = numero == 0 ? 0 : Lire(rangs, numero);
  return r == 0 ? MaxInt : static_cast<std::int32_t>(r);
}

// The course made current for the routines that read the current course.
bool Courant(std::uint32_t cours) {
  // This may move the table's current record, which is why the callers in ValeurTriColonneCours
  // put a TGardePosition on the table first. Nothing is read when the course is current already.
  return WinCours::Unite().NumeroCourant() == cours || WinCours::Unite().AllerA(cours);
}

// Gives the place of each mode in the sorted column rather than its stored number. A course with
// children has its own scale: mode 6 gives 6, mode 7 gives 1 and any other gives 4.
std::int32_t Repartition(const TCours& c) {
  if (c.Parente == WinCours::CoursPereDeFils)
    return c.ModeRepartition == 6 ? 6 : c.ModeRepartition == 7 ? 1 : 4;
  // Indexed by mode: 2 comes first (1), then 7, 4, 5, 1, 3 and 6 (7). Mode 0 and modes above 7
  // sort last.
  static constexpr std::array<std::int32_t, 8> Valeurs{MaxInt, 5, 1, 6, 3, 4, 7, 2};
  return c.ModeRepartition < Valeurs.size() ? Valeurs[c.ModeRepartition] : MaxInt;
}

// ---- Students

ShortString<40> Cle(std::string_view texte) { return TableTri::CleTriTexte(texte); }

// ---- Sorting the resource lists

struct TTriRessource {
  // This number picks the entry in WinAffichage::InfosListe. It is a different numbering from
  // GenreRessource, which is compared with the resource kind on display.
  std::uint8_t GenreListe;                    // 2, 3, 5, 6, 14
  std::uint8_t GenreRessource;                // 0, 2, 1, 4; 255 for the poles
  // In each description below, exactly one of Colonnes and Reglages is set; TrierRessources tests
  // Reglages and otherwise dereferences Colonnes, so a row with neither would crash.
  std::array<std::uint8_t, 3> TEtatTri::*Colonnes;      // nil: the settings'
  std::array<std::uint8_t, 3> TReglagesTri::*Reglages;  // nil: the state's
  // Pointers to members, not to values: the descriptions stay valid when etat or Services is
  // assigned anew.
  std::uint8_t TEtatTri::*Variante;
  bool TEtatTri::*ATrier;
  std::function<void(std::uint8_t)> TServices::*Trier;
};

// The common path of the five resource lists: keep the variant, find its column, let the list's
// own hook sort, then restore what the list shows.
void TrierRessources(const TTriRessource& t, std::uint8_t variante, bool avecAttente,
                     bool actualiser) {
  // There are three columns per list, one per variant; a higher variant falls back to the first
  // instead of reading past the array.
  if (variante > 2) variante = 0;
  etat.*t.Variante = variante;
  const std::uint8_t colonne =
      t.Reglages ? (etat.Reglages.*t.Reglages)[variante] : (etat.*t.Colonnes)[variante];
  const auto trier = [&] {
    if (const std::function<void(std::uint8_t)>& trierListe = Services.*t.Trier) trierListe(colonne);
  };
  if (avecAttente)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinTriEnCours"), trier);
  else
    trier();
  etat.*t.ATrier = false;
  // Poles stop here: they have no selection to apply again and no display to refresh in this
  // function.
  if (t.GenreRessource == 255) return;
  // The list is in a new order now, so the selection kept in infos is applied to it again.
  TypeInfosListe& infos = WinAffichage::InfosListe(t.GenreListe);
  if (const auto liste = infos.Liste; liste && liste->RecupereListe())
    liste->AppliquerSelection(infos.Selection);
  // Refreshing is left out when another kind of resource is on display.
  if (actualiser && WinAffichage::GenreRessourceAffichee == t.GenreRessource)
    WinAffichage::ActualiserAffichage(true, 0, WinAffichage::GenreListeCourante() == 7 ? 1 : 0,
                                      0);
}

const TTriRessource TriProfesseurs{2, 0, nullptr, &TReglagesTri::Professeurs,
                                   &TEtatTri::VarianteProfesseurs, &TEtatTri::ProfesseursATrier,
                                   &TServices::TrierListeProfesseurs};
const TTriRessource TriClasses{3, 2, nullptr, &TReglagesTri::Classes,
                               &TEtatTri::VarianteClasses, &TEtatTri::ClassesATrier,
                               &TServices::TrierListeClasses};
const TTriRessource TriGroupes{5, 1, nullptr, &TReglagesTri::Groupes,
                               &TEtatTri::VarianteGroupes, &TEtatTri::GroupesATrier,
                               &TServices::TrierListeGroupes};
const TTriRessource TriSalles{6, 4, nullptr, &TReglagesTri::Salles, &TEtatTri::VarianteSalles,
                              &TEtatTri::SallesATrier, &TServices::TrierListeSalles};
// The pole column comes from the state and not from the settings, so it is not among the bytes
// saved by EnOctets.
const TTriRessource TriPoles{14, 255, &TEtatTri::Poles, nullptr, &TEtatTri::VariantePoles,
                             &TEtatTri::PolesATrier, &TServices::TrierListePoles};

}  // namespace

// ---- Settings

std::array<std::uint8_t, OctetsReglages> EnOctets(const TReglagesTri& r) {
  // The order of the calls below is the stored format. It must match DepuisOctets and Maxima, or
  // saved settings would be read into the wrong lists.
  std::array<std::uint8_t, OctetsReglages> o{};
  std::size_t i = 0;
  const auto mettre = [&](const auto& a) {
    for (std::uint8_t b : a) o[i++] = b;
  };
  mettre(r.Matieres);
  mettre(r.Professeurs);
  mettre(r.Groupes);
  mettre(r.Classes);
  mettre(r.Salles);
  mettre(r.CoursPrincipal);
  mettre(r.CoursSecond);
  mettre(r.MEF);
  mettre(r.Eleves);
  return o;
}

// Bytes read from outside later serve as column numbers, so each is checked against its maximum.
// One that is too high takes the default for its place: a third byte of 60 exceeds 52 and is
// replaced, while the other 25 are judged on their own.
TReglagesTri DepuisOctets(const std::array<std::uint8_t, OctetsReglages>& o) {
  const TReglagesTri defaut;
  const std::array<std::uint8_t, OctetsReglages> d = EnOctets(defaut);
  std::array<std::uint8_t, OctetsReglages> v{};
  for (std::size_t k = 0; k < OctetsReglages; ++k) v[k] = o[k] > Maxima[k] ? d[k] : o[k];
  TReglagesTri r;
  std::size_t i = 0;
  const auto prendre = [&](auto& a) {
    // Taken by reference, as the bytes are written into the arrays of r.
    for (std::uint8_t& b : a) b = v[i++];
  };
  prendre(r.Matieres);
  prendre(r.Professeurs);
  prendre(r.Groupes);
  prendre(r.Classes);
  prendre(r.Salles);
  prendre(r.CoursPrincipal);
  prendre(r.CoursSecond);
  prendre(r.MEF);
  prendre(r.Eleves);
  return r;
}

// A reference to the live state: what a caller writes through it acts on the next sort.
TEtatTri& Etat() { return etat; }

// OrdreSpecialCours survives the reset; settings, columns and pending flags go back to their
// defaults. This is also the reset function registered for the settings section.
void InitialiserTris() {
  const bool special = etat.OrdreSpecialCours;
  etat = TEtatTri{};
  etat.OrdreSpecialCours = special;
}

bool LireParametresTri(std::istream* flux) {
  // Without a stream there is nothing to read, which counts as success and keeps the present
  // settings.
  if (!flux) return true;
  // Reading goes into a local copy: if it fails part way, etat.Reglages has not been touched.
  std::array<std::uint8_t, OctetsReglages> o = EnOctets(etat.Reglages);
  for (std::uint8_t& b : o)
    if (!FIO::Services.ProcLireBloc(*flux, &b, 1)) return false;
  etat.Reglages = DepuisOctets(o);
  return true;
}

// The bytes go out one at a time, and the first failure stops the writing, leaving those already
// written in the stream.
bool EcrireParametresTri(std::ostream* flux) {
  if (!flux) return true;
  for (std::uint8_t b : EnOctets(etat.Reglages))
    if (!FIO::Services.ProcEcrireBloc(*flux, &b, 1)) return false;
  return true;
}

// ---- Courses

const TContexteTri& Contexte() {
  // The returned reference points to the cache itself, so a later call may change its content.
  // Writing course keys does not make it out of date, since courses are not among the tables it
  // watches.
  TContexteTri& c = ContexteCourant();
  if (c.Compteurs != CompteursDuContexte()) Construire(c);
  return c;
}

TDateTime OrigineDatesModification() {
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
  int a = 0, m = 0, j = 0;
  // A start date that DateGeree refuses gives origin 0 instead of being decoded.
  if (!DateGeree(debut)) return 0;
  DecodeDate(debut, a, m, j);
  // The origin falls at least six months before the start of the year. A year starting in
  // September 2024 counts from 1 January 2024, one starting in February 2025 from 1 July 2024.
  return m < 7 ? EncodeDate(a - 1, 7, 1) : EncodeDate(a, 1, 1);
}

// The later the change, the smaller the key, so the latest changes come first. A change one day
// after d0 gives 2147483647 - 1000000 = 2146483647; one made before d0 gives MaxInt.
std::int32_t CleDateModification(TDateTime derniereModif, TDateTime d0) {
  // Written as "not at or after D0" so that a date that is no number also
  // sorts last.
  if (!(derniereModif >= d0)) return MaxInt;
  // A millionth of a day, counted in 64 bits: the key goes down from MaxInt
  // and takes the whole 32-bit range below (about 11.8 years); a change
  // later than that shares the lowest key.
  constexpr double Plafond = 4294967295.0;
  const double x = (derniereModif - d0) * 1000000.0;
  // The test precedes the cast because converting a double too large for the integer type is
  // undefined. Below the limit the key goes down to -2147483647, so the very lowest value is kept
  // for changes past it.
  if (!(x < Plafond)) return std::numeric_limits<std::int32_t>::min();
  const std::int64_t w = static_cast<std::int64_t>(x);
  return static_cast<std::int32_t>(std::int64_t{MaxInt} - w);
}

// Courses are ordered by calendar, then by the periods they meet. Calendar rank 2 with 4 periods,
// of which 1 and 3 are met, gives the bits 10 1010, that is 2 x 16 + 8 + 2 = 42.
std::int32_t ClePeriodes(std::uint32_t rangCalendrier, std::uint32_t nombrePeriodes,
                         const std::vector<std::uint32_t>& rangsPeriodes) {
  // The value rang x 2^n + the sum of 2^(n - r): the calendar's rank written
  // above n bits, one bit per period met, the first period the highest.
  // Its bits, from the highest: those of the rank, then the n periods'.
  std::vector<bool> bits;
  for (int b = 31; b >= 0; --b)
    if (!bits.empty() || ((rangCalendrier >> b) & 1u)) bits.push_back((rangCalendrier >> b) & 1u);
  const std::size_t debutPeriodes = bits.size();
  bits.resize(debutPeriodes + nombrePeriodes, false);
  // A rank of 0, which Lire gives for a period without one, or a rank above the number of periods
  // is ignored rather than written outside the bits.
  for (std::uint32_t r : rangsPeriodes)
    if (r >= 1 && r <= nombrePeriodes) bits[debutPeriodes + r - 1] = true;
  // Leading zeros left out.
  std::size_t premier = 0;
  while (premier < bits.size() && !bits[premier]) ++premier;
  // With rank 0 and no period met no bit is left, and the key is 0.
  const std::size_t longueur = bits.size() - premier;
  // Up to 30 bits the exact value is returned; it stays below 2^30, where the range of the
  // shortened values begins.
  if (longueur <= 30) {
    std::int32_t v = 0;
    for (std::size_t i = premier; i < bits.size(); ++i) v = (v << 1) | (bits[i] ? 1 : 0);
    return v;
  }
  // A wider value keeps its order as a number of its own: from 2^30 up, its
  // highest bit's place, then the 22 bits that follow it (values that share
  // them share the key).
  const std::size_t e = std::min<std::size_t>(longueur - 1, 30 + 255);
  std::int64_t mantisse = 0;
  for (std::size_t i = 1; i <= 22; ++i) {
    const std::size_t k = premier + i;
    mantisse = (mantisse << 1) | (k < bits.size() && bits[k] ? 1 : 0);
  }
  // Values too wide even for this get the largest mantissa, and so share the top key.
  if (longueur - 1 > 30 + 255) mantisse = (std::int64_t{1} << 22) - 1;
  // A 31-bit value with nothing after its highest bit gives 2^30 exactly, one above the largest
  // exact key. At the other end, 2^30 + 255 x 2^22 + 2^22 - 1 is 2^31 - 1, so the sum fits in 32
  // bits.
  return static_cast<std::int32_t>((std::int64_t{1} << 30) +
                                   (static_cast<std::int64_t>(e) - 30) * (std::int64_t{1} << 22) +
                                   mantisse);
}

// Smaller classes come first. A SemaineA or SemaineB course moves from 2 or 3 to 5 or 6 when
// ChoixSemaine names its own week.
std::int32_t ClasseFrequenceCours(const TCours& c) {
  switch (c.Periode) {
    case WinFrequence::SemaineA:
      return c.ChoixSemaine == 1 ? 5 : 2;
    case WinFrequence::SemaineB:
      return c.ChoixSemaine == 2 ? 6 : 3;
    case WinFrequence::SemaineAB:
      return 1;
    case WinFrequence::SemaineQ:
      // Once placed, such a course is classed with SemaineAB; until then ChoixSemaine decides, and
      // without a choice it gets 4 like the other frequencies.
      if (WinCours::EstPlace(c.Etat)) return 1;
      return c.ChoixSemaine == 1 ? 5 : c.ChoixSemaine == 2 ? 6 : 4;
    default:
      return 4;
  }
}

// The number of a column is its case here, and it must agree with WinColon::IndiceColonneCours,
// which supplies it from a name. Unknown columns and missing courses give MaxInt.
std::int32_t ValeurTriColonneCours(const TContexteTri& x, std::uint32_t cours,
                                   std::uint8_t colonne) {
  const auto vue = WinCours::Unite().Vue();
  const TCours* p = vue.Si(cours);
  if (!p) return MaxInt;
  const TCours& c = *p;
  namespace RCR = WinRelationCoursRessource;
  switch (colonne) {
    case 0:
      return c.NonUrgence;
    case 1:
      return c.Duree;
    case 2: {
      // PlaceCoursCourant works on the current record, so the course is made current under a
      // position guard. The other cases that call such routines do the same.
      TGardePosition garde(WinCours::Unite());
      return Courant(cours) ? WinCours::PlaceCoursCourant() : MaxInt;
    }
    case 3: {
      // Without a known calendar the key has no period bits; it is still built with the same
      // width, so it compares with the others.
      if (c.Calendrier == 0 || c.Calendrier >= x.PeriodesCalendrier.size())
        return ClePeriodes(Lire(x.Calendriers4, c.Calendrier), x.NombrePeriodes, {});
      std::vector<std::uint32_t> rangs;
      // A period counts when it shares a week with the weeks the course could take
      // (DomainePotentiel).
      for (const auto& [periode, semaines] : x.PeriodesCalendrier[c.Calendrier])
        if (Rencontre(semaines, c.DomainePotentiel)) rangs.push_back(Lire(x.Periodes, periode));
      return ClePeriodes(Lire(x.Calendriers4, c.Calendrier), x.NombrePeriodes, rangs);
    }
    case 4:
      return RangOuDernier(x.Calendriers3, c.Calendrier);
    case 5:
      // Divisible courses come first, the others last; column 18 treats AvecInterClasse in the
      // same way.
      return c.Fractionnable ? 0 : MaxInt;
    case 6:
      return ClasseFrequenceCours(c);
    case 7:
      return c.Etat;
    case 8:
      // The number of possible places may be out of date, so a marked course is evaluated first.
      // The record is then looked up again instead of being read through c, as the evaluation may
      // have changed it.
      ReevaluationDeLaBase::ReevaluerCoursSiMarque(cours);
      return vue.Si(cours) ? vue[cours].NbPlacesPossibles : MaxInt;
    case 9:
      return Repartition(c);
    case 10: {
      const std::int32_t couleur =
          c.Matiere < x.CouleurMatiere.size() ? x.CouleurMatiere[c.Matiere] : 0;
      // Colour 0 is treated as no colour and sorts last.
      return couleur == 0 ? MaxInt : couleur;
    }
    case 11:
      return MinRang(x.Professeurs, cours, RCR::Professeur);
    case 12:
      return RangOuDernier(x.Matieres, c.Matiere);
    case 13:
      return ValeurClasseCours(x, cours);
    case 14: {
      TGardePosition garde(WinCours::Unite());
      return Courant(cours) ? WinAffMatiere::EffectifCours(Annee) : MaxInt;
    }
    case 15: {
      TGardePosition garde(WinCours::Unite());
      // A course for which no group text is to be generated sorts last, whatever links it has.
      if (!Courant(cours) || WinAffMatiere::TexteGroupeAGenererCours(Annee).empty()) return MaxInt;
      std::int64_t m = MaxInt;
      const void* h = RCR::Unite().Handle();
      for (std::uint8_t g = 0; g < RCR::NombreGenres; ++g)
        PourLesLiens(cours, g, [&](const TRelationCoursRessource&, std::uint32_t numero) {
          // Links are not in the context, so the rank is asked of the index itself. The course
          // takes the smallest rank found among its links of each genre.
          const std::uint32_t r = Xi::RangDe(const_cast<void*>(h), numero, RCR::IndexNomGroupe);
          if (r != 0) m = std::min<std::int64_t>(m, r);
        });
      return static_cast<std::int32_t>(m);
    }
    case 16:
      return MinRang(x.Salles, cours, RCR::Salle);
    case 17:
      return RangOuDernier(x.Sites, c.Site);
    case 18:
      return c.AvecInterClasse ? 0 : MaxInt;
    case 19:
      return c.Discipline == x.DisciplineParDefaut ? MaxInt
                                                   : RangOuDernier(x.Disciplines, c.Discipline);
    case 20:
      // The default alternance is ordered by number of weeks, after the named ones: with 12
      // alternances, whose ranks end at 12, a course of 36 weeks gets 48.
      if (c.Alternance == x.AlternanceParDefaut) {
        TGardePosition garde(WinCours::Unite());
        if (!Courant(cours)) return MaxInt;
        return WinCours::NombreSemainesCoursCourant(Annee) +
               static_cast<std::int32_t>(x.NombreAlternances);
      }
      return RangOuDernier(x.Alternances, c.Alternance);
    case 21: {
      const std::int32_t r = RangOuDernier(x.Modalites, c.Modalite);
      // RangOuDernier does not return less than 1, so this catches the first modality in code
      // order and sends it to the end.
      return r <= 1 ? MaxInt : r;
    }
    case 22:
      return RangOuDernier(x.Ponderations, c.Ponderation);
    case 23:
      return c.StatutExportTamrel;
    case 24:
      return RangOuDernier(x.Libelles, c.LibelleCours);
    case 25:
      return CleDateModification(c.DerniereModif, x.D0);
    default:
      return MaxInt;
  }
}

// Works on the current course. An empty column name gives 0 for each course, so such a column
// leaves them equal.
std::int32_t ValeurTriColonneCours(std::string_view nom) {
  if (nom.empty()) return 0;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  return ValeurTriColonneCours(Contexte(), cours, WinColon::IndiceColonneCours(nom));
}

namespace {

// The keys of the current course against a context (see CalculerClesTriCours).
void CalculerCles(const TContexteTri& x, std::uint8_t flags) {
  auto& u = WinCours::Unite();
  const std::uint32_t cours = u.NumeroCourant();
  if (cours == 0 || !u.Handle()) return;
  // A copy, because computing the columns can move the table's position and change the buffer.
  TCours avant = *WinCours::Unite().Tampon();
  // A child course gets its keys from its parent further down, not from its own columns.
  if (avant.Parente == WinCours::CoursFils) return;
  // Starting from the stored keys keeps the one whose flag is not set.
  std::int32_t cle1 = avant.ValeurTri1, cle2 = avant.ValeurTri2;
  // The special order replaces both chosen columns with the state, then NonUrgence, and does not
  // look at the flags.
  if (etat.OrdreSpecialCours) {
    cle1 = avant.Etat;
    cle2 = avant.NonUrgence;
  } else {
    // In flags, 2 stands for the first column and 4 for the second; 6 asks for both.
    if (flags & 2) cle1 = ValeurTriColonneCours(x, cours, etat.ColonnesCours[0]);
    if (flags & 4) cle2 = ValeurTriColonneCours(x, cours, etat.ColonnesCours[1]);
  }
  // The columns may have left another record or an older copy in the buffer, so the course is read
  // again before it is written.
  if (!u.AllerA(cours)) return;
  TCours& c = *WinCours::Unite().Tampon();
  // An unchanged record is not written, which spares an index update and a modification for
  // nothing.
  if (c.ValeurTri1 != cle1 || c.ValeurTri2 != cle2) {
    c.ValeurTri1 = cle1;
    c.ValeurTri2 = cle2;
    Xi::Modifier(u.Handle());
  }
  if (c.Parente != WinCours::CoursPereDeFils || flags == 0) return;
  // The children take their parent's keys (index 7: status, Parente, parent).
  std::vector<std::uint32_t> fils;
  const auto vue = u.Vue();
  // Depuis places the cursor on the first child of this course in the family index; the conditions
  // that follow stop at the first record of another status, kind or parent.
  for (auto k = vue.Depuis(WinCours::IndexFamilles,
                           [&](TCours& r) {
                             r.StatutCours = WinCours::Enseignement;
                             r.Parente = WinCours::CoursFils;
                             r.CoursPere = cours;
                           });
       k.Valide() && k->StatutCours == WinCours::Enseignement &&
       k->Parente == WinCours::CoursFils && k->CoursPere == cours;
       k.Suivant())
    fils.push_back(k.Numero());
  // The children's numbers are gathered before any is written, so the walk is not disturbed by
  // changes to the records it passes over.
  for (std::uint32_t f : fils) {
    if (!u.AllerA(f)) continue;
    TCours& e = *WinCours::Unite().Tampon();
    if (e.ValeurTri1 == cle1 && e.ValeurTri2 == cle2) continue;
    e.ValeurTri1 = cle1;
    e.ValeurTri2 = cle2;
    Xi::Modifier(u.Handle());
  }
  // Back to the parent, so the caller finds the same current course as before.
  u.AllerA(cours);
}

}  // namespace

// Recomputes the current course only, for instance after a split; TrierCours goes through the
// whole table.
void CalculerClesTriCours(std::uint8_t flags) { CalculerCles(Contexte(), flags); }

// Marks the work without doing it: a change touching some columns sets the flag of each sort
// column among them, and flags already set stay.
void DemanderTriCoursSelonColonnes(std::initializer_list<std::uint8_t> colonnes) {
  TEtatTri& etat = Etat();
  const auto touchee = [colonnes](std::uint8_t c) {
    return std::find(colonnes.begin(), colonnes.end(), c) != colonnes.end();
  };
  if (touchee(etat.ColonnesCours[0])) etat.CoursAFaire |= 2;
  if (touchee(etat.ColonnesCours[1])) etat.CoursAFaire |= 4;
}

// AFaire is both request and receipt: its bits say which keys to compute and it comes back as 0.
// With 0 on entry nothing happens, and the columns given are not kept either.
void TrierCours(std::uint8_t& AFaire, std::uint8_t colonne1, std::uint8_t colonne2,
                bool avecAttente, bool garderSelection, bool actualiser) {
  if (AFaire == 0) return;
  auto& u = WinCours::Unite();
  const std::uint32_t courant = u.NumeroCourant();
  etat.CoursAFaire = AFaire;
  etat.ColonnesCours = {colonne1, colonne2};
  const std::uint8_t flags = AFaire;
  const auto calculer = [flags, &u] {
    if (!u.Handle()) return;
    // The context is checked once for the whole pass rather than for each course.
    const TContexteTri& x = Contexte();
    std::vector<std::uint32_t> cours;
    // Numbers are listed first, since the loop below moves the current record and rewrites
    // courses.
    for (auto k = u.Vue().Curseur(0); k.Suivant();) cours.push_back(k.Numero());
    for (std::uint32_t c : cours)
      if (u.AllerA(c)) CalculerCles(x, flags);
  };
  if (avecAttente)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinTriEnCours"), calculer);
  else
    calculer();
  if (garderSelection) {
    // The selection is by course: the list shows the same courses selected
    // in their new order.
    TypeInfosListe& infos = WinAffichage::InfosListe(7);
    if (const auto liste = infos.Liste) liste->AppliquerSelection(infos.Selection);
  }
  // The pass leaves the table on its last course; the caller's current course is restored.
  if (courant != 0) u.AllerA(courant);
  AFaire = 0;
  etat.CoursAFaire = 0;
  if (actualiser)
    if (const auto liste = WinAffichage::InfosListe(7).Liste) liste->Actualiser(0);
}

// To be called when course states have changed. If neither column sorts by state, afaire stays 0
// and TrierCours returns at once, without refreshing.
void TrierCoursSelonEtat() {
  const std::array<std::uint8_t, 2> colonnes = etat.ColonnesCours;
  std::uint8_t afaire = 0;
  if (colonnes[0] == ColonneTriEtat) afaire |= 2;
  if (colonnes[1] == ColonneTriEtat) afaire |= 4;
  TrierCours(afaire, colonnes[0], colonnes[1], true, true, true);
}

// ---- Subjects

std::int32_t CalculerCleTriMatiere(std::uint32_t matiere, std::uint8_t critere) {
  const auto vue = WinMatiere::Unite().Vue();
  const TMatiere* m = vue.Si(matiere);
  if (!m) return MaxInt;
  const TContexteTri& x = Contexte();
  switch (critere) {
    case 1:
      return m->CouleurMatiere;
    case 2:
      // The rank by code is not held in the context, which ranks subjects by label, so it is asked
      // of the index.
      return static_cast<std::int32_t>(
          Xi::RangDe(WinMatiere::Unite().Handle(), matiere, WinMatiere::IndexCode));
    case 3:
      return static_cast<std::int32_t>(Lire(x.Matieres, matiere));
    case 4:
      // Subjects of the default discipline go to the end, as courses do in column 19.
      return m->Discipline == x.DisciplineParDefaut ? MaxInt
                                                    : RangOuDernier(x.Disciplines, m->Discipline);
    case 5:
      return m->EffectifParGroupe;
    default: {
      // The name-order rank of the sub-family the subject has in the family
      // the subjects list shows.
      const std::uint32_t s = WinAffFamille::SousFamilleDeLElement(
          WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 1), matiere);
      const std::uint32_t rang =
          s ? Xi::RangDe(WinSousFamille::Unite().Handle(), s, WinSousFamille::IndexFamilleNom) : 0;
      // A subject without a sub-family in the displayed family sorts last.
      return rang ? static_cast<std::int32_t>(rang) : MaxInt;
    }
  }
}

// Subjects have two variants, and a higher one is taken as the first. MatieresATrier must be set
// before the call, as TrierMatieres returns without it.
void DemanderTriMatieres(std::uint8_t variante, bool avecAttente, bool actualiser) {
  etat.CritereMatieres = etat.Reglages.Matieres[variante > 1 ? 0 : variante];
  etat.MatieresATrier = true;
  TrierMatieres(avecAttente);
  if (actualiser)
    if (const auto liste = WinAffichage::InfosListe(1).Liste) liste->Actualiser(0);
}

void TrierMatieres(bool avecAttente) {
  if (!etat.MatieresATrier) return;
  TUniteTable& u = WinMatiere::Unite();
  const auto trier = [&u] {
    if (!u.Handle()) return;
    TGardePosition garde(u);
    std::vector<std::uint32_t> matieres;
    // The first subject in name order is the default subject: it keeps its value.
    bool premier = true;
    for (Xi::TCurseurXi c(u.Handle(), WinMatiere::IndexLibelleCode); c.Suivant();) {
      // The numbers are set aside before the keys are written, because the loop below moves
      // through the same table.
      if (!premier) matieres.push_back(c.Numero());
      premier = false;
    }
    for (std::uint32_t m : matieres) {
      const std::int32_t v = CalculerCleTriMatiere(m, etat.CritereMatieres);
      // The key was worked out before this move, which then loads the subject to be written into
      // the buffer.
      if (!u.AllerA(m)) continue;
      TMatiere& r = *WinMatiere::Unite().Tampon();
      if (r.ValeurTriMatiere == v) continue;
      r.ValeurTriMatiere = v;
      Xi::Modifier(u.Handle());
    }
  };
  if (avecAttente)
    Patience::ExecuterEnPatientant(Traduction::Traduire("WinTriEnCours"), trier);
  else
    trier();
  // Done even when no key changed; the selection is applied again to the list in its present
  // order.
  TypeInfosListe& infos = WinAffichage::InfosListe(1);
  if (const auto liste = infos.Liste) liste->AppliquerSelection(infos.Selection);
  etat.MatieresATrier = false;
}

// ---- Resource lists

void TrierProfesseurs(std::uint8_t v, bool a, bool r) { TrierRessources(TriProfesseurs, v, a, r); }
void TrierClasses(std::uint8_t v, bool a, bool r) { TrierRessources(TriClasses, v, a, r); }
void TrierGroupes(std::uint8_t v, bool a, bool r) { TrierRessources(TriGroupes, v, a, r); }
void TrierSalles(std::uint8_t v, bool a, bool r) { TrierRessources(TriSalles, v, a, r); }
void TrierPoles(std::uint8_t v, bool a) { TrierRessources(TriPoles, v, a, false); }

// These codes differ from those of the displayed resource: here 1 is teachers, 2 groups, 3 classes
// and 4 rooms, while on display teachers are 0, groups 1 and classes 2.
void TrierApresImport(std::uint8_t genre) {
  switch (genre) {
    case 0:
      etat.MatieresATrier = true;
      TrierMatieres(false);
      break;
    case 1:
      TrierProfesseurs(etat.VarianteProfesseurs, false, false);
      break;
    case 2:
      TrierGroupes(etat.VarianteGroupes, false, false);
      break;
    case 3:
      TrierClasses(etat.VarianteClasses, false, false);
      break;
    case 4:
      TrierSalles(etat.VarianteSalles, false, false);
      break;
    case 5: {
      // 6 is 2 + 4: both course keys are computed again, because imported courses may have
      // neither.
      std::uint8_t afaire = 6;
      // The columns come from the settings for the main list and replace those in
      // etat.ColonnesCours.
      TrierCours(afaire, etat.Reglages.CoursPrincipal[0], etat.Reglages.CoursPrincipal[1], false,
                 true, false);
      break;
    }
    case 6: {
      std::uint8_t afaire = 6;
      TrierEleves(afaire, etat.Reglages.Eleves[0], etat.Reglages.Eleves[1]);
      break;
    }
    case 7:
      if (Services.TrierListeMEF) Services.TrierListeMEF(etat.Reglages.MEF[0]);
      etat.MEFATrier = false;
      break;
    default:
      break;
  }
}

// Handles the displayed list alone, and only teachers or classes, once per request made through
// TriAuRepos.
void TrierAuRepos() {
  if (!etat.TriAuRepos) return;
  // True for column a or one from b to d. For teachers that is 8 and 10 to 14: with column 12 the
  // list is sorted, with column 9 it is just refreshed.
  const auto colonneStat = [](std::uint8_t c, std::uint8_t a, std::uint8_t b, std::uint8_t d) {
    return c == a || (c >= b && c <= d);
  };
  if (WinAffichage::GenreRessourceAffichee == 0 && etat.ProfesseursATrier) {
    const std::uint8_t v = etat.VarianteProfesseurs;
    if (colonneStat(etat.Reglages.Professeurs[v], 8, 10, 14)) TrierProfesseurs(v, false, false);
    WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  } else if (WinAffichage::GenreRessourceAffichee == 2 && etat.ClassesATrier) {
    const std::uint8_t v = etat.VarianteClasses;
    if (colonneStat(etat.Reglages.Classes[v], 12, 14, 18)) TrierClasses(v, false, false);
    WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  }
  etat.TriAuRepos = false;
}

// ---- Students

ShortString<40> CleTriEleve(std::uint8_t indice, std::uint32_t eleve) {
  const auto vue = WinEleve::Unite().Vue();
  const TEleve* e = vue.Si(eleve);
  const std::span<const char* const> noms = WinColon::Catalogue(WinColon::TTypeListe::Eleves);
  // Column 0, a column outside the catalogue or an unknown student gives the last key.
  if (!e || indice == 0 || indice >= noms.size()) return Cle(CleDerniere);
  // Columns whose empty text sorts last; the others give an empty key.
  std::string texte;
  // This decides where blanks go: a student without a first name sorts last, whereas one without a
  // name gets an empty key and comes first.
  bool videDerniere = true;
  switch (indice) {
    case 1:
      texte = e->Nom.str();
      videDerniere = false;
      break;
    case 2:
      texte = e->Prenom.str();
      break;
    case 3:
      return e->Date == 0 ? Cle(CleDerniere) : TableTri::CleTriDate(e->Date);
    case 4:
      // Moves the student table's current record; TrierEleves holds a guard on it for this reason.
      texte = WinEleve::Unite().AllerA(eleve) ? WinEleve::TexteSexeEleveCourant() : std::string();
      videDerniere = false;
      break;
    case 7:
      texte = e->NumeroNational.str();
      break;
    case 16:
      texte = WinEleve::RegimeEleve(eleve);
      videDerniere = false;
      break;
    case 17:
      texte = WinEleve::RegimeSortieEleve(eleve);
      videDerniere = false;
      break;
    case 14: {
      // The sub-family of the student's link in the family the students
      // show in the current work group: "zzzz" without a link, an empty
      // key for a sub-family without a name.
      const std::uint32_t famille =
          WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 4);
      if (famille == 0 || WinAffFamille::SousFamilleDeLElement(famille, eleve) == 0)
        return Cle(CleDerniere);
      texte = WinAffFamille::NomSousFamilleDeLElement(famille, eleve);
      videDerniere = false;
      break;
    }
    default:
      // Without the hook the text is empty and the student gets the last key.
      texte = Services.TexteEleve ? Services.TexteEleve(indice, eleve) : std::string();
      break;
  }
  if (texte.empty() && videDerniere) return Cle(CleDerniere);
  return Cle(texte);
}

// Student keys live in a separate sort table, one row per student shown, and not in the student
// records. AFaire works as in TrierCours.
void TrierEleves(std::uint8_t& AFaire, std::uint8_t colonne1, std::uint8_t colonne2) {
  if (AFaire == 0) return;
  etat.ElevesAFaire = AFaire;
  etat.ColonnesEleves = {colonne1, colonne2};
  // The same pointer is the table's handle and its record buffer: Xi::AllerA loads a row into it
  // and Xi::Modifier writes it back. When it is null no key is computed, but the request is still
  // closed.
  if (auto* table = static_cast<TLigneTri*>(TableTriEleves)) {
    TGardePosition garde(WinEleve::Unite());
    std::vector<std::uint32_t> lignes;
    for (Xi::TCurseurXi c(table, 0); c.Suivant();) lignes.push_back(c.Numero());
    for (std::uint32_t l : lignes) {
      if (!Xi::AllerA(table, l)) continue;
      TLigneTri& ligne = *table;
      const TLigneTri avant = ligne;
      if (AFaire & 2) {
        // In work group 8 the first column is replaced by a two-way split: students with at least
        // one person in charge come before those with none, and colonne1 is not used.
        if (WinAffichage::GroupeDeTravailCourant == 8) {
          const std::int32_t n =
              Services.NombreResponsablesEleve ? Services.NombreResponsablesEleve(ligne.Ressource)
                                               : 0;
          ligne.Cle1 = n >= 1 ? "aaaa" : CleDerniere;
        } else {
          ligne.Cle1 = CleTriEleve(colonne1, ligne.Ressource);
        }
      }
      if (AFaire & 4) ligne.Cle2 = CleTriEleve(colonne2, ligne.Ressource);
      // The row is compared byte by byte with the copy taken before, and is written only if a key
      // changed.
      if (std::memcmp(&avant, &ligne, sizeof avant) != 0) Xi::Modifier(table);
    }
  }
  TypeInfosListe& infos = WinAffichage::InfosListe(4);
  if (const auto liste = infos.Liste) liste->AppliquerSelection(infos.Selection);
  AFaire = 0;
  etat.ElevesAFaire = 0;
}

// ---- Module

namespace {

// The section interface passes a reference, while LireParametresTri takes a pointer that may be
// null.
bool LireSection(std::istream& flux) { return LireParametresTri(&flux); }
bool EcrireSection(std::ostream& flux) { return EcrireParametresTri(&flux); }

}  // namespace

void Initialiser() {
  Crochets::Declarer("WinTri::Services", "zem_ui_lists", Services,
                     {
                         ZEM_CROCHET(TServices, TrierListeProfesseurs, "FicListeProfesseur"),
                         ZEM_CROCHET(TServices, TrierListeClasses, "FicListeClasse"),
                         ZEM_CROCHET(TServices, TrierListeGroupes, "FicListeGroupe"),
                         ZEM_CROCHET(TServices, TrierListeSalles, "FicListeSalle"),
                         ZEM_CROCHET(TServices, TrierListePoles, "WinAffPoleDisciplinaire"),
                         ZEM_CROCHET(TServices, TrierListeMEF, "FicListeMEF"),
                         ZEM_CROCHET(TServices, TexteEleve, "WinAffEleve"),
                         ZEM_CROCHET(TServices, NombreResponsablesEleve, "FicLegendeGrilleRencontre"),
                     });
  Traduction::AjouterTextes(Textes);
  // State, cache and student table start empty, so nothing from an earlier base is used.
  etat = TEtatTri{};
  ContexteCourant() = TContexteTri{};
  TableTriEleves = nullptr;
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Tri,
                                          {&LireSection, &EcrireSection, &InitialiserTris});
  // From here on, imports, merges and course splits reach this module through hooks; Finaliser has
  // to empty each of them again.
  WinImpor::Services.TrierListe = &TrierApresImport;
  // A merge brings records into every list: each is sorted again.
  WinFusion::Services.TrierListes = [] {
    // The rooms, teachers, groups, classes and subjects.
    static constexpr std::uint8_t Genres[] = {4, 1, 2, 3, 0};
    // The numbers are the codes of TrierApresImport. Courses (5), students (6) and MEF (7) are not
    // in the list.
    for (const std::uint8_t genre : Genres) TrierApresImport(genre);
  };
  // A course split off another takes its own keys, not those of the record
  // it was copied from.
  WinAffDomaine::Services.CalculerClesTriCoursCourant = [] { CalculerClesTriCours(2 | 4); };
}

// Undoes Initialiser: other modules must not keep calling into this one, so their hooks and the
// settings section are emptied along with its own state.
void Finaliser() {
  WinAffDomaine::Services.CalculerClesTriCoursCourant = nullptr;
  WinImpor::Services.TrierListe = nullptr;
  WinFusion::Services.TrierListes = nullptr;
  WinParametreUtilisateur::DefinirSection(WinParametreUtilisateur::TSection::Tri, {});
  Services = {};
  ContexteCourant() = TContexteTri{};
  TableTriEleves = nullptr;
}

}  // namespace zem::WinTri
