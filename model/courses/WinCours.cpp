/*
 * Defines the course table: its record layouts for each file version, indexes, dump, references
 * and deletion cascade, then the edits, merge step and checks that work on it. One shared buffer
 * holds the current course, so most functions act on that record, and a variant taking a number
 * moves there through AppliquerA first. A child course keeps its place relative to its parent, and
 * its week kind and calendar are worked out or changed with the parent's. Edits that touch a whole
 * family are journalled, so that they succeed together or leave the tables as they were.
 * Resources, rooms and councils are reached through the Services hooks, several of which may be
 * unset and are tested before use. Initialiser must run before the rest: it registers the texts,
 * clears the table and sets the default hooks.
 */
#include "model/courses/WinCours.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinMultiBases.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationCours.h"
#include "model/repartition/WinRepar.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinSalle.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinCours {

namespace {

// The texts of the two course statuses, found by key when the dump writes StatutCours. Initialiser
// adds them to the translations.
const Traduction::TTexte Textes[] = {
    {"WinCoursEnseignementNormal", "Enseignement"},
    {"WinCoursConseilDeClasse", "Conseil de classe"},
};

// Weeks 1 to 52. Tests for a whole-year course compare with this value by equality, so a course
// lacking a single week of the 52 is not taken as one.
constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);

// A reference of a course to a table known by its name: a record of it, or
// 0 where the reference may be empty or while the table is kept as bytes
// (it has no default record to name yet).
bool ValeurExiste(std::uint32_t n, std::string_view table, bool vide) {
  // With n at 0 the answer is true if the reference may be empty, if no such table is known, or if
  // the table is still bytes. Any other n needs a known table holding that record: 5 in a table
  // that is not found gives false.
  TUniteTable* u = UniteTable::Trouver(table);
  if (n == 0) return vide || !u || u->Brute();
  return u && u->Existe(n);
}

// The value names of the dump; "?" (or empty) beyond them.
constexpr const char* NomsRaisonEchec[] = {
    "Indéterminé", "DomaineCloturé",   "PasDePlace",           "PlageTropPetite",
    "TropCoursMM", "TropDuréeCoursMM", "PlageAvecInterclasse", "PasDePlaceAvecPlagesLibres",
    "PlageAvecDP", "AucuneSolution"};
// The place of a name in these arrays is the stored value itself, so a new value must be added at
// the end and the order kept.
constexpr const char* NomsModeRepartition[] = {"Aucun",    "Simple",       "Alterné", "SimpleQ",
                                               "AlternéQ", "Personnalisé", "QUnProf", "AUnProf"};
// Values 0 to 4. The three middle ones, 1 to 3, are the placed states that EstPlace recognises; a
// failed course (0) and an unplaced one (4) are both off the grid.
constexpr const char* NomsEtat[] = {"EnEchec", "Imposé", "ToujoursPosé", "Posé", "NonPlacé"};
constexpr const char* NomsParente[] = {"CoursSimple", "CoursPère", "CoursFils"};
constexpr const char* NomsModalite[] = {"SansModalite", "Sans",    "Obligatoire",
                                        "Facultative",  "Normale", "Extra"};

// The size N comes from the array passed, so the bound follows the list when a name is added.
// NomsEtat has five names: value 4 gives the last one, value 5 gives the fallback text.
template <std::size_t N>
std::string NomDe(const char* const (&noms)[N], std::uint32_t valeur, const char* autre = "?") {
  return valeur < N ? noms[valeur] : autre;
}

std::string NomSemaine(std::uint8_t semaine) {
  std::string texte;
  WinFrequence::LibelleTechniqueSemaine(semaine, texte);
  return texte;
}

// A value of 0 gives an empty text, and whatever is above 2 gives "H", including 3, which sets
// both fortnight bits.
std::string NomChoixSemaine(std::uint8_t choix) {
  switch (choix) {
    case 0:
      return {};
    case 1:
      return "S1";
    case 2:
      return "S2";
    default:
      return "H";
  }
}

std::string TexteDomaine(const TypeDomaineHebdomadaire& d) {
  std::string texte;
  TMethodesDomaine::DomaineEnChaine(d, 52, texte);
  return texte;
}

// True when the two sets share at least one week. An empty set meets nothing, not even another
// empty set.
bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return !(a * b).Vide();
}

// This is a reference to the table's one buffer, not a copy. Any move to another course changes
// what it shows, which is why code that moves first copies the record into a local TCours or keeps
// its number. It needs a current record: callers test NumeroCourant() first where there may be
// none.
TCours& Courant() { return *Unite().Tampon(); }

// Whatever the layout: the group identifier counter follows the records read.
bool ApresDecodageCours(const std::uint8_t*, TCours& c) {
  // Counter 1 holds the last group identifier given. It must not stay below an identifier that was
  // read, because NouvelIdentifiantCoursCourant hands out the counter plus one and would otherwise
  // join a new course to an existing group.
  Unite().LeverCompteur(1, c.IdentifiantCours);
  return true;
}

// A simple or parent course is its own family head; a child's is set when
// the parent-child links are read (after this table).
void ApresLectureCours(const void*, void* article, std::int32_t, std::int32_t mode) {
  // Acts only in mode 0 and after a successful insertion. A course's own number is not known until
  // it has been inserted, so CoursPere is filled afterwards and the record written a second time.
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  auto* c = static_cast<TCours*>(article);
  if (c->Parente == CoursFils) return;
  c->CoursPere = Xi::NumeroCourant(article);
  Xi::Modifier(article);
}

// ---- Old-format files
//
// Files of the old format before version 10 hold the courses without Idents,
// their references as places in the old file: the subject is translated as
// it is read, the others once every table is read (ReprendreCoursAncienFormat).
// Before version 9 a teaching course is followed by its week-pair
// occupation: two arrays of as many cells as the week has places.

// Where an old layout holds the references, read as they stand (0: not held).
struct TReferencesAnciennes {
  std::uint32_t LibelleCours = 0;  // 0: the label of old place 1
  std::uint32_t CoursPere = 0;
  std::uint32_t Enseignement = 0;  // Matiere, then Discipline, Site, Ponderation...
  bool AvecCalendrier = false;     // ... Alternance, Modalite, Calendrier
  std::int32_t CoursFilsVolatiles = -1;
  bool AvantVersion9 = false;
  bool IdentifiantAContenir = false;  // the 9.0.1 layout: identifiers above 10000000 renewed
};

std::uint32_t Lire32(const std::uint8_t* f, std::uint32_t position) {
  return OctetsFichier::Lire32(f + position);
}

// The placement of a course of an old file made sound, its identifier and
// weeks given, its subject translated (false: the course is left out).
bool CompleterCoursAncien(const std::uint8_t* f, TCours& c, const TReferencesAnciennes& r) {
  // The references are copied from the raw bytes as old places, then place, state, week and weeks
  // are made consistent with one another, and the subject alone is translated. The remaining
  // references keep their old values until ReprendreCoursAncienFormat. False comes only from the
  // subject, when its table or its copy is not found.
  const bool enseignement = c.StatutCours == Enseignement;
  c.LibelleCours = r.LibelleCours ? Lire32(f, r.LibelleCours) : 1;
  c.CoursPere = Lire32(f, r.CoursPere);
  if (enseignement) {
    // The order of the members is the order in the file, four bytes apart, with the calendar last
    // so that layouts without it read six. In version 9 the block starts at 116: the subject is
    // there, the alternation at 132 and the calendar at 140, just before the flag at 144.
    std::uint32_t TCours::*const champs[] = {
        &TCours::Matiere,    &TCours::Discipline, &TCours::Site,      &TCours::Ponderation,
        &TCours::Alternance, &TCours::Modalite,   &TCours::Calendrier};
    const std::size_t nombre = r.AvecCalendrier ? 7 : 6;
    for (std::size_t i = 0; i < nombre; ++i)
      c.*champs[i] = Lire32(f, r.Enseignement + 4 * static_cast<std::uint32_t>(i));
    c.CoursFilsVolatiles =
        r.CoursFilsVolatiles >= 0 && f[static_cast<std::size_t>(r.CoursFilsVolatiles)] != 0;
  } else {
    // A council course has its president at the offset where a teaching course has its subject, so
    // the status decides how these four bytes are read.
    c.PresidentConseil = Lire32(f, r.Enseignement);
  }
  // The first number after the last place of the week, used as the place of a course that is off
  // the grid.
  const std::int32_t nonPlace = PlaceNonPlace();
  if (r.AvantVersion9) {
    if (enseignement && c.Place > nonPlace) c.Place = nonPlace;
    if (c.Parente == CoursFils) {
      c.EstExtrait = false;
      if (c.Periode == WinFrequence::SemaineQ) c.Periode = WinFrequence::SemaineA;
    }
    // These three corrections depend on their order. Take a simple teaching course of week Q, at
    // place 12, in a placed state: the first test leaves it, the second sends its place off the
    // grid, and the third then sees a placed state without a place and makes it NonPlace. With the
    // third test first, the course would stay in a placed state with no place.
    if (c.Periode != WinFrequence::SemaineAB && c.Place == nonPlace)
      c.Periode = WinFrequence::SemaineQ;
    if (c.Periode == WinFrequence::SemaineQ && c.Place < nonPlace) c.Place = nonPlace;
    if (EstPlace(c.Etat) && c.Place == nonPlace) c.Etat = NonPlace;
    // A council course of no length gets the shortest one and becomes unplaced.
    if (!enseignement && c.Duree == 0) {
      c.Duree = 1;
      c.Etat = NonPlace;
      c.CoursDeposePar = 0;
    }
    // The layouts before version 9 have no group identifier, so each course gets the next one and
    // starts as a group of its own.
    const std::uint32_t identifiant = Unite().Compteur(1) + 1;
    Unite().FixerCompteur(1, identifiant);
    c.IdentifiantCours = identifiant;
    c.DansDomaine = true;
    c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(1, 52);
    c.DomaineMeilleurePlace = TypeDomaineHebdomadaire::Intervalle(1, 52);
    // Both bits set: the course accepts either week of the fortnight.
    // AlternanceAutomatiqueCoursCourant tests bit 1 for the first week and bit 2 for the second.
    c.ChoixSemaine = 3;
    c.Fractionnable = false;
    c.DomaineCours = TypeDomaineHebdomadaire{};
    // The old file gives no set of weeks. A placed course gets those of its week kind; an unplaced
    // one keeps the empty set, as the checks require.
    if (EstPlace(c.Etat)) WinFrequence::DomaineDeSemaine(c.Periode, c.DomaineCours);
    // Files of versions 7 and 8 date a placed course from the first day of
    // the school year.
    if (!Version::EstAnterieure(Version::VersionBase, 7, 0, 0, 0, 1))
      c.DerniereModif = EstPlace(c.Etat) ? WinPreference::InfosBaseCourante().DateDebutAnnee : 0.0;
  } else {
    if (r.IdentifiantAContenir && c.IdentifiantCours > 10000000) {
      // A renewed identifier is taken from the counter instead of raising it, so one very large
      // value in a file does not push all later identifiers up with it.
      c.IdentifiantCours = Unite().Compteur(1) + 1;
      Unite().FixerCompteur(1, c.IdentifiantCours);
    } else {
      Unite().LeverCompteur(1, c.IdentifiantCours);
    }
    // When reading for a repair, an unplaced course loses its weeks, and one held on a single week
    // of the fortnight goes back to Q, its week no longer being decided. Children keep their week
    // kind.
    if (NetBases::LectureEnReparation && !EstPlace(c.Etat)) {
      if (!c.DomaineCours.Vide()) c.DomaineCours = TypeDomaineHebdomadaire{};
      if (c.Parente != CoursFils &&
          (c.Periode == WinFrequence::SemaineA || c.Periode == WinFrequence::SemaineB))
        c.Periode = WinFrequence::SemaineQ;
    }
  }
  if (enseignement) {
    // The subject cannot wait for the later pass: a teaching course whose subject has no copy is
    // left out here, before it is inserted.
    TUniteTable* matieres = UniteTable::Trouver("MATIERE");
    std::uint32_t m = c.Matiere;
    if (!matieres || !WinTranslation::TraduireReference(m, matieres->Handle())) return false;
    c.Matiere = m;
    if (c.Place > nonPlace) c.Place = nonPlace;
    // An unplaced course must stand at the place after the grid, without weeks. Children are
    // excepted because their place is counted from their parent's start, so a small number is
    // normal for them.
    if (c.Parente != CoursFils && !EstPlace(c.Etat) && c.Place < nonPlace) {
      c.Place = nonPlace;
      c.DomaineCours = TypeDomaineHebdomadaire{};
      if (c.Periode != WinFrequence::SemaineAB) c.Periode = WinFrequence::SemaineQ;
    }
  }
  // This names another course of the old file and is not translated, so it is dropped. The checks
  // accept 0 as no course.
  c.CoursDeposePar = 0;
  return true;
}

// An old layout before version 9: the plain fields at the offsets of its
// version (o: 6.x, 7.x or 8.x), the references read as they stand.
void DispositionAvant9(TDescripteur<TCours>& t, std::uint32_t taille, TBorneVersion borne, int o) {
  // Picks an offset by version, with 8 as the fallback. Version 7 adds EnGroupe at 116, which
  // moves EstAlterne from 112 to 117 and the fields after it as well; version 8 adds
  // AnciennePeriode at 123, a byte the neighbouring fields did not use.
  const auto d = [o](std::uint32_t v6, std::uint32_t v7, std::uint32_t v8) {
    return o == 6 ? v6 : o == 7 ? v7 : v8;
  };
  t.DispositionAncienFormat(taille, borne)
      .Champ(&TCours::StatutCours, 0)
      .Champ(&TCours::ValeurTri1, 4)
      .Champ(&TCours::ValeurTri2, 8)
      .Champ(&TCours::NonUrgence, 80)
      .Champ(&TCours::MeilleurePlace, 84)
      .Champ(&TCours::Place, 88)
      .Champ(&TCours::AnciennePlace, 92)
      .Champ(&TCours::NbPlacesPossibles, 96)
      .Champ(&TCours::Duree, 104)
      .Champ(&TCours::EstAlterne, d(112, 117, 117))
      .Champ(&TCours::EstExtrait, d(113, 118, 118))
      .Champ(&TCours::Etat, d(114, 119, 119))
      .Champ(&TCours::Familles, d(115, 120, 120))
      .Champ(&TCours::MeilleureSemaine, d(116, 121, 121))
      .Champ(&TCours::Periode, d(117, 122, 122))
      .Champ(&TCours::ValeurMeilleurePlace, d(120, 124, 124))
      .Champ(&TCours::RaisonEchec, d(124, 128, 128))
      .Champ(&TCours::LienGEP, d(128, 132, 132))
      .Champ(&TCours::ModeRepartition, d(132, 136, 136))
      .Champ(&TCours::Parente, d(133, 137, 137))
      .Champ(&TCours::ModaliteDElection, d(140, 144, 144))
      .Champ(&TCours::AvecInterClasse, d(141, 145, 145))
      .Champ(&TCours::InfosCours, d(142, 146, 146));
  if (o >= 7) t.Champ(&TCours::EnGroupe, 116);
  if (o == 8) t.Champ(&TCours::AnciennePeriode, 123);
  TReferencesAnciennes r;
  // Layout 6 has no label field. The offset 0 tells CompleterCoursAncien to use the label of old
  // place 1 instead of reading one.
  r.LibelleCours = o == 6 ? 0 : 108;
  r.CoursPere = d(136, 140, 140);
  r.Enseignement = d(144, 148, 160);
  r.CoursFilsVolatiles = o == 8 ? 184 : -1;
  r.AvantVersion9 = true;
  // The lambda runs when records are decoded, long after this function has returned, so it holds
  // its own copy of r and not a reference.
  t.ApresDecodage([r](const std::uint8_t* f, TCours& c) { return CompleterCoursAncien(f, c, r); });
}

// The two layouts of version 9 (152 bytes); the second has the former state.
void DispositionVersion9(TDescripteur<TCours>& t, TBorneVersion borne, bool seconde) {
  // The second layout adds AncienEtat at 68. The single-byte fields after it move by one and the
  // following ones by four: ValeurMeilleurePlace goes from 72 to 76 and InfosCours from 98 to 102.
  // From DerniereModif at 104 onwards both layouts agree again, and both take 152 bytes.
  const std::uint32_t e = seconde ? 1 : 0, g = seconde ? 4 : 0;
  t.DispositionAncienFormat(152, borne)
      .Champ(&TCours::StatutCours, 0)
      .Champ(&TCours::DansDomaine, 1)
      .Champ(&TCours::ChoixSemaine, 2)
      .Champ(&TCours::DomaineCours, 3)
      .Champ(&TCours::DomainePotentiel, 10)
      .Champ(&TCours::DomaineMeilleurePlace, 17)
      .Champ(&TCours::ValeurTri1, 24)
      .Champ(&TCours::ValeurTri2, 28)
      .Champ(&TCours::NonUrgence, 36)
      .Champ(&TCours::MeilleurePlace, 40)
      .Champ(&TCours::Place, 44)
      .Champ(&TCours::AnciennePlace, 48)
      .Champ(&TCours::NbPlacesPossibles, 52)
      .Champ(&TCours::Duree, 56)
      .Champ(&TCours::EnGroupe, 64)
      .Champ(&TCours::EstAlterne, 65)
      .Champ(&TCours::EstExtrait, 66)
      .Champ(&TCours::Etat, 67)
      .Champ(&TCours::Familles, 68 + e)
      .Champ(&TCours::MeilleureSemaine, 69 + e)
      .Champ(&TCours::Periode, 70 + e)
      .Champ(&TCours::AnciennePeriode, 71 + e)
      .Champ(&TCours::ValeurMeilleurePlace, 72 + g)
      .Champ(&TCours::RaisonEchec, 76 + g)
      .Champ(&TCours::LienGEP, 80 + g)
      .Champ(&TCours::ModeRepartition, 84 + g)
      .Champ(&TCours::Parente, 85 + g)
      .Champ(&TCours::IdentifiantCours, 92 + g)
      .Champ(&TCours::ModaliteDElection, 96 + g)
      .Champ(&TCours::AvecInterClasse, 97 + g)
      .Champ(&TCours::InfosCours, 98 + g)
      .Champ(&TCours::DerniereModif, 104)
      .Champ(&TCours::Fractionnable, 112);
  if (seconde) t.Champ(&TCours::AncienEtat, 68);
  TReferencesAnciennes r;
  r.LibelleCours = 60;
  r.CoursPere = 88 + g;
  r.Enseignement = 116;
  r.AvecCalendrier = true;
  r.CoursFilsVolatiles = 144;
  r.IdentifiantAContenir = seconde;
  t.ApresDecodage([r](const std::uint8_t* f, TCours& c) { return CompleterCoursAncien(f, c, r); });
}

// LireCoursAncienFormat: before version 10 the old layouts, each teaching
// course of a file before version 9 followed by its occupation, consumed
// whether the course is kept or not so that the reading stays in step.
void LireCoursAnciens(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  TTableDe<TCours>& u = Unite();
  // A file version without an old layout goes through the table's ordinary reading.
  const TDisposition* ancienne = u.DispositionAncienneDe(Version::VersionBase);
  if (!ancienne) {
    u.LireArticlesAncienFormat(flux, nombre, stocker);
    return;
  }
  WinTranslation::CreerSiAbsent();
  const bool avant9 = Version::EstAnterieure(Version::VersionBase, 9, 0, 0, 0, 1);
  // The two occupation arrays take their length from the base's grid, not from the file. With 60
  // places a week, a teaching course is followed by 2 x 60 x 4 = 480 bytes. A different count
  // would shift the reading of each record after it, so the grid must be known before the courses
  // are read.
  const auto places = static_cast<std::size_t>(
      std::max(WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine, 0));
  std::vector<std::uint8_t> fichier(ancienne->Taille);
  std::vector<std::uint32_t> premieres(places), secondes(places);
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    if (!flux.Lire(fichier.data(), fichier.size()))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", NomTable));
    // Every layout before version 9 has the status in its first byte, so it can be tested before
    // the record is decoded.
    const bool avecOccupation = avant9 && fichier[0] == Enseignement;
    if (avecOccupation) {
      for (std::vector<std::uint32_t>* cellules : {&premieres, &secondes})
        if (places && !flux.Lire(cellules->data(), places * sizeof(std::uint32_t)))
          throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", NomTable));
    }
    TCours* c = u.Tampon();
    if (!stocker || !c) continue;
    // A course that CompleterCoursAncien refuses stops here. Its occupation has already been read,
    // so the next record starts at the right byte.
    if (!u.Lire(*ancienne, fichier.data(), c, 0, 0)) continue;
    const bool ok = u.InsererAncien(rang);
    // A refused insertion is put into the store's status as a duplicate before VerifierLecture
    // runs, so that the common check of a reading sees the failure.
    if (!ok) Xi::Statut = Xi::StatutDoublon;
    UniteTable::VerifierLecture();
    // The occupation becomes availabilities for simple and parent courses; a child's is read and
    // dropped. The service works on the course just inserted, so it must be called before the next
    // record replaces it in the buffer.
    if (ok && avecOccupation && u.Tampon()->Parente != CoursFils &&
        Services.CreerDisponibilitesCoursDOccupation)
      Services.CreerDisponibilitesCoursDOccupation(premieres, secondes);
  }
}

// The fields every layout holds (the Ident to the date and the references).
void ChampsCommuns(TDescripteur<TCours>& t) {
  // These fields take bytes 0 to 95, with the gaps at 57 and 89 written as zeros. The layout
  // before version 11 has nothing else, so later fields start at 96 and none of these may move.
  // CoursPere is not stored: ApresLectureCours and the parent-child links give it back.
  t.Champ(&TCours::Ident, 0)
      .Champ(&TCours::StatutCours, 4)
      .Champ(&TCours::ChoixSemaine, 5)
      .Champ(&TCours::DomaineCours, 6)
      .Champ(&TCours::DomainePotentiel, 13)
      .Champ(&TCours::Place, 20)
      .Champ(&TCours::Duree, 24)
      .Champ(&TCours::LibelleCours, 28)
      .Champ(&TCours::EnGroupe, 32)
      .Champ(&TCours::EstAlterne, 33)
      .Champ(&TCours::Etat, 34)
      .Champ(&TCours::Periode, 35)
      .Champ(&TCours::RaisonEchec, 36)
      .Champ(&TCours::ModeRepartition, 37)
      .Champ(&TCours::NonAssujetiDP, 38)
      .Champ(&TCours::Parente, 39)
      .Champ(&TCours::IdentifiantCours, 40)
      .Champ(&TCours::ModaliteDElection, 44)
      .Champ(&TCours::AvecInterClasse, 45)
      .Champ(&TCours::InfosCours, 46)
      .Champ(&TCours::DerniereModif, 48)
      .Champ(&TCours::Fractionnable, 56)
      .Zeros(57, 3)
      .Champ(&TCours::Matiere, 60)
      .Champ(&TCours::Discipline, 64)
      .Champ(&TCours::Site, 68)
      .Champ(&TCours::Ponderation, 72)
      .Champ(&TCours::Alternance, 76)
      .Champ(&TCours::Modalite, 80)
      .Champ(&TCours::Calendrier, 84)
      .Champ(&TCours::CoursFilsVolatiles, 88)
      .Zeros(89, 3)
      .Champ(&TCours::PresidentConseil, 92)
      .ApresDecodage(&ApresDecodageCours);
  // The hook belongs to a layout, so setting it in this shared function gives it to each of the
  // layouts built from these fields.
  t.DispositionCourante().ApresLectureArticle = &ApresLectureCours;
}

void EcrireCalendrier(TCours& c, std::uint32_t calendrier) { c.Calendrier = calendrier; }

void NoterGroupesDeSalles(std::uint32_t numero);
bool AvantFusionCours(TNetXi& source, TNetXi& cible, TContexteFusion& contexte);
std::uint32_t PlacerCoursPourFusion(std::uint32_t numeroSource, const TContexteFusion& contexte);
bool FusionRestreinte(const TContexteFusion& contexte);
void RecalculerGroupesDeSalles(std::uint32_t numero);
bool VerifierCours(bool corriger, bool signaler);

// Builds the whole description once, for the static table in Unite(). The setters with their side
// effects, the references, the layouts from the newest to the oldest, the indexes, the dump and
// the deletion and merge hooks all come from here.
TDescriptionTable Description() {
  TDescripteur<TCours> t(NomTable, CodeTable, "Cours", "Cours", "le cours");
  // The weeks, the length, the state and the week of a course are its
  // timetable: the marks product's automated export follows them, whoever
  // changes them (by hand, a calculation written back, a course reshaped).
  const auto emploiDuTemps = [] {
    return TOptionsModificateur{.Effet = [] { UniteTable::SignalerModificationExport(0); }};
  };
  t.Modificateur(ChampDomaineCours, &TCours::DomaineCours, emploiDuTemps())
      .Modificateur(ChampDomainePotentiel, &TCours::DomainePotentiel)
      .Modificateur(ChampDuree, &TCours::Duree, emploiDuTemps())
      .Modificateur(ChampLibelleCours, &TCours::LibelleCours)
      .Modificateur(ChampEtat, &TCours::Etat, emploiDuTemps())
      .Modificateur(ChampPeriode, &TCours::Periode, emploiDuTemps())
      .Modificateur(ChampModeRepartition, &TCours::ModeRepartition,
                    TOptionsModificateur{.Liste = true})
      .Modificateur(ChampModaliteDElection, &TCours::ModaliteDElection)
      .Modificateur(ChampAvecInterClasse, &TCours::AvecInterClasse)
      .Modificateur(ChampFractionnable, &TCours::Fractionnable)
      .Modificateur(ChampMatiere, &TCours::Matiere)
      .Modificateur(ChampDiscipline, &TCours::Discipline)
      .Modificateur(ChampSite, &TCours::Site, TOptionsModificateur{.Liste = true})
      .Modificateur(ChampPonderation, &TCours::Ponderation)
      .Modificateur(
          ChampAlternance, &TCours::Alternance,
          TOptionsModificateur{.Effet = [] { ActualiserAlternanceAutomatiqueCoursCourant(); }})
      .Modificateur(ChampModalite, &TCours::Modalite)
      .Modificateur(ChampCalendrier, &TCours::Calendrier)
      .Modificateur(ChampCoursFilsVolatiles, &TCours::CoursFilsVolatiles)
      .Modificateur(ChampPresidentConseil, &TCours::PresidentConseil)
      .Modificateur(ChampStatutExportTamrel, &TCours::StatutExportTamrel,
                    TOptionsModificateur{.Liste = true})
      .Modificateur(ChampCoEnseignement, &TCours::CoEnseignement)
      .Modificateur(ChampPersonnaliseForce, &TCours::PersonnaliseForce);
  // The filters take no argument: they look at the current course, which must be the one being
  // examined.
  const auto enseignement = [] { return Courant().StatutCours == Enseignement; };
  // The references in the order the reader converts them.
  // A deleted label leaves its courses without a label.
  t.Reference(&TCours::LibelleCours, "NumeroLibelle", "LIBELLECOURS",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampLibelleCours,
               .Suppression = TSuppression::Vider});
  // A class-council session may name a subject the base no longer has.
  t.Reference(
      &TCours::Matiere, "NumeroMatiere", "MATIERE",
      {.NonVerifiee = true,
       .InconnueVide =
           [](const void* a) { return static_cast<const TCours*>(a)->StatutCours != Enseignement; },
       .Champ = ChampMatiere,
       .Suppression = TSuppression::RetablirParDefaut,
       .Filtre = enseignement,
       .Utilisation = 4,
       .ChampsDescription = {4}});
  // A deleted discipline gives its teaching courses the default discipline.
  t.Reference(&TCours::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.NonVerifiee = true,
               .Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Filtre = enseignement,
               .Utilisation = 6,
               .ChampsDescription = {3}});
  // A deleted site leaves its courses without a site.
  t.Reference(&TCours::Site, "NumeroSite", "SITE",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampSite,
               .Suppression = TSuppression::Vider,
               .ChampsDescription = {3}});
  // The courses of a deleted weighting or modality take the default one.
  t.Reference(&TCours::Ponderation, "NumeroPonderation", "PONDERATION",
              {.NonVerifiee = true,
               .Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {3}});
  // A merge into some weeks of a calendar gives its courses the alternation
  // of their weeks: one without a copy is let through.
  t.Reference(&TCours::Alternance, "NumeroAlternance", "ALTERNANCE",
              {.NonVerifiee = true,
               .Champ = ChampAlternance,
               .Suppression = TSuppression::RetablirParDefaut,
               .Filtre = enseignement,
               .ChampsDescription = {3},
               .SansCopieSelon = [](const TContexteFusion& contexte) {
                 return FusionRestreinte(contexte) ? TCopieAbsente::ParDefaut
                                                   : TCopieAbsente::Refuser;
               }});
  t.Reference(&TCours::Modalite, "NumeroModalite", "MODALITE",
              {.NonVerifiee = true,
               .Champ = ChampModalite,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 1,
               .ChampsDescription = {5}});
  // Children are filtered out because ModifierCalendrierCoursCourant sends a child's change to its
  // parent, which then passes it to all its children.
  t.Reference(
      &TCours::Calendrier, "NumeroCalendrier", "CALENDRIER",
      {.PeutEtreVide = true,
       .NonVerifiee = true,
       .Champ = ChampCalendrier,
       .Suppression = TSuppression::Vider,
       .Filtre =
           [] { return Courant().StatutCours == Enseignement && Courant().Parente != CoursFils; },
       .ChampsDescription = {3}});
  // A deleted president leaves its council courses without a president.
  t.Reference(&TCours::PresidentConseil, "NumeroPresident", "PRESIDENTCONSEIL",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampPresidentConseil,
               .Suppression = TSuppression::Vider,
               .Utilisation = 1,
               .ChampsDescription = {4}});

  // The current layout, bytes 96 to 98 being the fields added since the common ones and 99 to 103
  // written as zeros. A layout taking one of those zero bytes needs an older variant below without
  // the field, as was done for the previous additions.
  t.Disposition(TailleFichier);
  ChampsCommuns(t);
  t.Champ(&TCours::StatutExportTamrel, 96)
      .Champ(&TCours::CoEnseignement, 97)
      .Champ(&TCours::PersonnaliseForce, 98)
      .Zeros(99, 5);
  // Older files: the fields after the co-teaching flag, then after the
  // export status, then after the presidency, were not there yet.
  t.Disposition(TailleAvantVersion11, AvantVersion(11));
  ChampsCommuns(t);
  // The record size did not change with the later additions. The version bound alone tells which
  // of the bytes after 95 mean something in such a file, and the others are not read into the
  // course.
  t.Disposition(TailleFichier, AvantVersion(12));
  ChampsCommuns(t);
  t.Champ(&TCours::StatutExportTamrel, 96);
  t.Disposition(TailleFichier, AvantVersion(12, 0, 6, 0));
  ChampsCommuns(t);
  t.Champ(&TCours::StatutExportTamrel, 96).Champ(&TCours::CoEnseignement, 97);
  // The old format, before version 10.
  DispositionAvant9(t, 168, AvantVersion(7), 6);
  DispositionAvant9(t, 172, AvantVersion(8), 7);
  DispositionAvant9(t, 192, AvantVersion(9), 8);
  DispositionVersion9(t, AvantVersion(9, 0, 0, 1), false);
  DispositionVersion9(t, AvantVersion(10), true);
  // Records followed by an occupation cannot be read as plain fixed-size articles, hence a reading
  // of its own.
  t.D.LireAncienFormat = &LireCoursAnciens;

  using Comparai::ComparaisonBooleensInverses, Comparai::ComparaisonCaracteres,
      Comparai::ComparaisonCardinaux, Comparai::ComparaisonEntiers;
  t.Index(IndexPlacement, false)
      .Segment(&TCours::StatutCours, ComparaisonCaracteres)
      .Segment(&TCours::DansDomaine, ComparaisonBooleensInverses)
      .Segment(&TCours::EstExtrait, ComparaisonBooleensInverses)
      .Segment(&TCours::Etat, ComparaisonCaracteres)
      .Segment(&TCours::NonUrgence, ComparaisonEntiers)
      .Segment(&TCours::Parente, ComparaisonCaracteres);
  t.Index(IndexMatiere, false).Segment(&TCours::Matiere, ComparaisonCardinaux);
  t.Index(IndexTri, false)
      .Segment(&TCours::StatutCours, ComparaisonCaracteres)
      .Segment(&TCours::DansDomaine, ComparaisonBooleensInverses)
      .Segment(&TCours::EstExtrait, ComparaisonBooleensInverses)
      .Segment(&TCours::ValeurTri1, ComparaisonEntiers)
      .Segment(&TCours::ValeurTri2, ComparaisonEntiers)
      .Segment(&TCours::CoursPere, ComparaisonCardinaux)
      .Segment(&TCours::Parente, ComparaisonCaracteres);
  t.Index(IndexLienGEP, false).Segment(&TCours::LienGEP, ComparaisonCardinaux);
  // ParcourirCoursFilsParIndex looks for (Enseignement, CoursFils, parent) here and reads on while
  // the key holds, and RangFamilles turns positions in this order into counts. Both rely on the
  // three segments and their order.
  t.Index(IndexFamilles, false)
      .Segment(&TCours::StatutCours, ComparaisonCaracteres)
      .Segment(&TCours::Parente, ComparaisonCaracteres)
      .Segment(&TCours::CoursPere, ComparaisonCardinaux);
  t.Index(IndexEchecs, false)
      .Segment(&TCours::StatutCours, ComparaisonCaracteres)
      .Segment(&TCours::Parente, ComparaisonCaracteres)
      .Segment(&TCours::DansDomaine, ComparaisonBooleensInverses)
      .Segment(&TCours::EstExtrait, ComparaisonBooleensInverses)
      .Segment(&TCours::Etat, ComparaisonCaracteres)
      .Segment(&TCours::RaisonEchec, ComparaisonCaracteres);
  t.Index(IndexTriSeul, false)
      .Segment(&TCours::ValeurTri1, ComparaisonEntiers)
      .Segment(&TCours::ValeurTri2, ComparaisonEntiers)
      .Segment(&TCours::CoursPere, ComparaisonCardinaux)
      .Segment(&TCours::Parente, ComparaisonCaracteres);
  // Not unique: courses sharing a group identifier lie side by side here, and
  // ParcourirCoursDeMemeIdentifiant finds them by this key.
  t.Index(IndexIdentifiant, false).Segment(&TCours::IdentifiantCours, ComparaisonCardinaux);
  t.Index(IndexPresident, false)
      .Segment(&TCours::PresidentConseil, ComparaisonCardinaux)
      .Segment(&TCours::Matiere, ComparaisonCardinaux);

  // The dump: the fields by their numbers.
  t.DecrireTexte(3, "StatutCours",
                 [](const TCours& c) {
                   return c.StatutCours == Enseignement
                              ? Traduction::Traduire("WinCoursEnseignementNormal")
                          : c.StatutCours == ConseilDeClasse
                              ? Traduction::Traduire("WinCoursConseilDeClasse")
                              : std::string();
                 })
      .Decrire(4, "DansDomaine", &TCours::DansDomaine)
      .DecrireTexte(5, "ChoixSemaine",
                    [](const TCours& c) { return NomChoixSemaine(c.ChoixSemaine); })
      .DecrireTexte(6, "DomaineCours", [](const TCours& c) { return TexteDomaine(c.DomaineCours); })
      .DecrireTexte(7, "DomainePotentiel",
                    [](const TCours& c) { return TexteDomaine(c.DomainePotentiel); })
      .DecrireTexte(8, "DomaineMeilleurePlace",
                    [](const TCours& c) { return TexteDomaine(c.DomaineMeilleurePlace); })
      .Decrire(9, "ValeurTri1", &TCours::ValeurTri1)
      .Decrire(10, "ValeurTri2", &TCours::ValeurTri2)
      .Decrire(11, "CoursDeposePar", &TCours::CoursDeposePar)
      .Decrire(12, "NonUrgence", &TCours::NonUrgence)
      .Decrire(13, "MeilleurePlace", &TCours::MeilleurePlace)
      .Decrire(14, "Place", &TCours::Place)
      .Decrire(15, "AnciennePlace", &TCours::AnciennePlace)
      .Decrire(16, "NbPlacesPossibles", &TCours::NbPlacesPossibles)
      .Decrire(17, "Duree", &TCours::Duree)
      .Decrire(18, "LibelleCours", &TCours::LibelleCours)
      .Decrire(19, "EnGroupe", &TCours::EnGroupe)
      .Decrire(20, "EstAlterne", &TCours::EstAlterne)
      .Decrire(21, "EstExtrait", &TCours::EstExtrait)
      .DecrireTexte(22, "Etat", [](const TCours& c) { return NomDe(NomsEtat, c.Etat); })
      .DecrireTexte(23, "AncienEtat", [](const TCours& c) { return NomDe(NomsEtat, c.AncienEtat); })
      .DecrireTexte(24, "Familles", [](const TCours&) { return std::string(); })
      .DecrireTexte(25, "MeilleureSemaine",
                    [](const TCours& c) { return NomSemaine(c.MeilleureSemaine); })
      .DecrireTexte(26, "Periode", [](const TCours& c) { return NomSemaine(c.Periode); })
      .DecrireTexte(27, "AnciennePeriode",
                    [](const TCours& c) { return NomSemaine(c.AnciennePeriode); })
      .Decrire(28, "ValeurMeilleurePlace", &TCours::ValeurMeilleurePlace)
      .DecrireTexte(29, "RaisonEchec",
                    [](const TCours& c) { return NomDe(NomsRaisonEchec, c.RaisonEchec); })
      .DecrireTexte(30, "ModeRepartition",
                    [](const TCours& c) { return NomDe(NomsModeRepartition, c.ModeRepartition); })
      .Decrire(31, "NonAssujetiDP", &TCours::NonAssujetiDP)
      .DecrireTexte(32, "Parente", [](const TCours& c) { return NomDe(NomsParente, c.Parente); })
      .Decrire(33, "CoursPere", &TCours::CoursPere)
      .Decrire(34, "IdentifiantCours", &TCours::IdentifiantCours)
      .DecrireTexte(35, "ModaliteDElection",
                    [](const TCours& c) { return NomDe(NomsModalite, c.ModaliteDElection); })
      .Decrire(36, "AvecInterClasse", &TCours::AvecInterClasse)
      .DecrireTexte(37, "InfosCours", [](const TCours&) { return std::string(); })
      .DecrireTexte(38, "DerniereModif",
                    [](const TCours& c) {
                      // A date of 0 is no date, which is what an unplaced course of an old file
                      // can have, and shows as an empty text.
                      return c.DerniereModif == 0 ? std::string()
                                                  : FormatDateTime("dd/mm/yyyy", c.DerniereModif);
                    })
      .Decrire(39, "Fractionnable", &TCours::Fractionnable)
      .Decrire(40, "Matiere", &TCours::Matiere)
      .Decrire(41, "Discipline", &TCours::Discipline)
      .Decrire(42, "Site", &TCours::Site)
      .Decrire(43, "Ponderation", &TCours::Ponderation)
      .Decrire(44, "Alternance", &TCours::Alternance)
      .Decrire(45, "Modalite", &TCours::Modalite)
      .Decrire(46, "Calendrier", &TCours::Calendrier)
      .Decrire(47, "AlternanceAutomatique", &TCours::AlternanceAutomatique)
      .Decrire(48, "CoursFilsVolatiles", &TCours::CoursFilsVolatiles)
      .Decrire(49, "PresidentConseil", &TCours::PresidentConseil)
      .Decrire(50, "CoEnseignement", &TCours::CoEnseignement)
      .Decrire(51, "PersonnaliseForce", &TCours::PersonnaliseForce);
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  // The extra counter is number 1, the last group identifier, kept beside the last Ident.
  t.D.CompteursSupplementaires = 1;
  t.D.ChampExtraction = static_cast<std::int32_t>(OctetsFichier::Decalage(&TCours::EstExtrait));
  // A new course starts with the default record of these tables. Site and Calendrier are not set
  // here; both references may be empty.
  t.D.Initialiser = [](void* article) {
    auto* c = static_cast<TCours*>(article);
    c->LibelleCours = UniteTable::NumeroParDefautDe("LIBELLECOURS");
    c->Matiere = UniteTable::NumeroParDefautDe("MATIERE");
    c->Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
    c->Ponderation = UniteTable::NumeroParDefautDe("PONDERATION");
    c->Alternance = UniteTable::NumeroParDefautDe(WinAlternance::NomTable);
    c->Modalite = UniteTable::NumeroParDefautDe("MODALITE");
    c->PresidentConseil = UniteTable::NumeroParDefautDe("PRESIDENTCONSEIL");
  };
  // A course takes its availabilities, its links and their precisions, the
  // violations it contributes to (every violation goes, to be found again),
  // the absences' records of it, then its place among the parent-child links: a
  // child its link (its parent becomes simple when it was the last child), a
  // parent each child. The room groups of its rooms are counted again once
  // it is gone. Nothing may be left pointing at a deleted course: a cascade
  // that cannot end leaves the course and every table as they were.
  t.Cascade(&NoterGroupesDeSalles)
      .Cascade("CONSEILDECLASSE.NumeroCours")
      .Cascade("COURSGENANTSESSION.NumeroCours")
      .Cascade("DISPONIBILITE.NumeroArticle")
      .Cascade("RELATIONCOURSRESSOURCE.NumeroCours")
      .Cascade("PRECISION.NumeroCours")
      .Cascade("RELATIONSERVICEREPARTCOURS.NumeroCours")
      .Cascade("RELATIONCOURSSERVICEPREVISIONNEL.NumeroCours")
      .Cascade("RELATIONVIOLATIONCOURS.NumeroCours")
      .Cascade("RELATIONVIOLATIONCOURS.NumeroCompliceEsclave")
      .Cascade("DerniereModifAbsenceCours.NumeroCours")
      .Cascade("RELATIONCOURS.NumeroCoursFils")
      .Cascade("RELATIONCOURS.NumeroCoursPere")
      .Cascade("RELATIONCOURSSERVICEGEP.NumeroCoursZem");
  // A course that is not a child heads its own family from its insertion.
  t.D.ApresInsertion = [] {
    // The course's number exists only after insertion, so it is written back into the record then.
    // The test leaves out children, whose parent comes from the links, and avoids a second write
    // when the value is already right.
    if (Courant().Parente == CoursFils || Courant().CoursPere == Unite().NumeroCourant()) return;
    Courant().CoursPere = Unite().NumeroCourant();
    Xi::Modifier(Unite().Handle());
  };
  t.D.SuppressionSansReste = true;
  // Works with NoterGroupesDeSalles, the first step of the cascade. The rooms must be noted while
  // the course still has its resource links, which a later step removes, and the groups counted
  // again after the course is gone, so that it no longer weighs in the count.
  t.D.ApresSuppression = &RecalculerGroupesDeSalles;
  t.D.VerifierAutres = &VerifierCours;
  t.D.VerifierFusion = &AvantFusionCours;
  t.D.PlacerPourFusion = &PlacerCoursPourFusion;
  return std::move(t).Description();
}

}  // namespace

// The description is built on the first call, so the table does not depend on the order in which
// static objects of different source files are constructed.
TTableDe<TCours>& Unite() {
  static TTableDe<TCours> unite(Description());
  return unite;
}

// The two numbers a new course draws from: its Ident and its group identifier. They are restored
// together so that new courses follow the ones already numbered.
bool FixerDerniersIdentsCours(std::uint32_t ident, std::uint32_t identifiantCours) {
  Unite().FixerDernierIdent(ident);
  Unite().FixerCompteur(1, identifiantCours);
  return true;
}

bool DerniersIdentsCours(std::uint32_t& ident, std::uint32_t& identifiantCours) {
  Unite().LireDernierIdent(ident);
  identifiantCours = Unite().Compteur(1);
  return true;
}

std::uint32_t DernierIdentifiantCours() { return Unite().Compteur(1); }

// Takes the next number and leaves the course's former group. The counter is advanced before the
// record is written, so a number is not given twice even if the write is refused. Without a
// current course nothing changes.
void NouvelIdentifiantCoursCourant() {
  if (Unite().NumeroCourant() == 0) return;
  const std::uint32_t identifiant = Unite().Compteur(1) + 1;
  Unite().FixerCompteur(1, identifiant);
  Courant().IdentifiantCours = identifiant;
  Xi::Modifier(Unite().Handle());
}

// Goes through the table's setter and not through a direct write, so the timetable effect declared
// for this field runs too.
bool ModifierDomaineCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomaineCours, semaines);
}

bool ModifierDomainePotentielCoursCourant(const TypeDomaineHebdomadaire& semaines) {
  return Unite().Modifier(ChampDomainePotentiel, semaines);
}

// Both references are tested before anything is created, so a refusal leaves no half-made course.
// The lambda replaces three fields of the new record; its other references keep the defaults set
// by the table.
bool CreerCours(std::uint8_t statut, std::uint32_t matiere, std::uint32_t ponderation) {
  if (!ValeurExiste(ponderation, "PONDERATION", false) || !WinMatiere::ExisteMatiere(matiere))
    return false;
  return Unite().Creer([&](void* article) {
    auto* c = static_cast<TCours*>(article);
    c->StatutCours = statut;
    c->Matiere = matiere;
    c->Ponderation = ponderation;
  });
}

// ---------------------------------------------------------------------------
// Placement state and weeks

std::int32_t PlaceNonPlace() { return WinPreference::DimensionsGrille(0).PlacesParSemaine; }

namespace {

// The places of the week of the current base's grid.
std::int32_t PlacesParSemaine() {
  // Valid places run from 0 to this number minus one, and the number itself means off the grid.
  // With 6 days of 20 places it is 120: place 119 is the last one and 120 is no place.
  return WinPreference::DimensionsGrille(NetBase::BaseCourante).PlacesParSemaine;
}

}  // namespace

// The subtraction is cut to an unsigned byte, so one comparison tests both ends: states 1, 2 and 3
// become 0, 1 and 2 and pass, state 4 becomes 3 and state 0 wraps to 255, and both fail.
bool EstPlace(std::uint8_t etat) { return static_cast<std::uint8_t>(etat - 1) < 3; }

// The absolute place. A child's stored place is an offset in its parent: a parent at 10 with a
// child at 2 gives 12. The parent's number is compared with the course's own so that a child
// naming itself does not count its place twice.
std::int32_t PlaceCoursCourant() {
  if (Unite().NumeroCourant() == 0) return 0;
  std::int32_t place = Courant().Place;
  if (Courant().Parente == CoursFils) {
    const std::uint32_t pere = Courant().CoursPere;
    if (pere != Unite().NumeroCourant()) place += Unite().Valeur(pere, &TCours::Place);
  }
  // The child of a parent off the grid would land beyond it (120 + 2 on a grid of 120) and is
  // brought back to 120. The unsigned comparison sends a negative place there too. A council's
  // place is not bounded, being counted over the days of its session and not over one week.
  const std::int32_t p = PlacesParSemaine();
  if (Courant().StatutCours == Enseignement &&
      static_cast<std::uint32_t>(p) < static_cast<std::uint32_t>(place))
    place = p;
  return place;
}

// The result is used as an index into the arrays of weeks by calendar, so a rank above 2 falls
// back to 0 instead of going further into them.
std::uint32_t RangCalendrierCoursCourant() {
  if (Unite().NumeroCourant() == 0) return 0;
  const std::uint32_t rang = WinCalendrier::RangCalendrier(Courant().Calendrier);
  return rang > 2 ? 0 : rang;
}

// The pattern of the variants taking a number: the result starts with a neutral value, which is
// what the caller gets when the course cannot be reached, and the lambda fills it while that
// course is current.
std::uint32_t RangCalendrierCours(std::uint32_t numero) {
  std::uint32_t rang = 0;
  Unite().AppliquerA(numero, [&] {
    rang = RangCalendrierCoursCourant();
    return true;
  });
  return rang;
}

// The potential weeks that are also among the current weeks of the course's calendar rank.
TypeDomaineHebdomadaire SemainesOuvertesCoursCourant() {
  if (Unite().NumeroCourant() == 0) return {};
  return Courant().DomainePotentiel * WinDomaine::DomainesCourants[RangCalendrierCoursCourant()];
}

TypeDomaineHebdomadaire SemainesOuvertesCours(std::uint32_t numero) {
  TypeDomaineHebdomadaire s;
  Unite().AppliquerA(numero, [&] {
    s = SemainesOuvertesCoursCourant();
    return true;
  });
  return s;
}

// The weeks of the periods touched, not the weeks given. With potential weeks 1 to 52 and w at 10
// to 12, a divisible course gives the whole periods that contain weeks 10 to 12. A course that
// cannot be divided, when restreindre is asked, ignores w and gives the periods of all its weeks.
// Closed weeks are taken out before the periods are looked up, so a period that is partly closed
// still comes back whole if one of its open weeks is met.
TypeDomaineHebdomadaire SemainesPeriodesCoursCourant(const TypeDomaineHebdomadaire& w,
                                                     bool restreindre, bool sansCloturees) {
  if (Unite().NumeroCourant() == 0) return {};
  const TCours& c = Courant();
  TypeDomaineHebdomadaire s =
      (c.Fractionnable || !restreindre) ? c.DomainePotentiel * w : c.DomainePotentiel;
  if (sansCloturees) s -= WinDomaine::SemainesCloturees[RangCalendrierCoursCourant()];
  return WinPeriode::SemainesDesPeriodesRencontrees(s, c.Calendrier);
}

TypeDomaineHebdomadaire SemainesPeriodesCours(std::uint32_t numero,
                                              const TypeDomaineHebdomadaire& w, bool restreindre,
                                              bool sansCloturees) {
  TypeDomaineHebdomadaire s;
  Unite().AppliquerA(numero, [&] {
    s = SemainesPeriodesCoursCourant(w, restreindre, sansCloturees);
    return true;
  });
  return s;
}

bool PeriodeDansCalendrierCoursCourant(std::uint32_t periode) {
  return Unite().NumeroCourant() != 0 &&
         WinPeriode::PeriodeDansCalendrier(periode, Courant().Calendrier);
}

// A course not held every week counts for half of its worked weeks, rounded up: 35 weeks give 35
// for an every-week course and 18 for the others.
int NombreSemainesPotentiellesCoursCourant(const TypeDomaineHebdomadaire& w) {
  if (Unite().NumeroCourant() == 0) return 0;
  const int n = WinDomaine::NombreDeSemainesOuvrees(Courant().DomainePotentiel * w);
  return Courant().Periode == WinFrequence::SemaineAB ? n : (n + 1) / 2;
}

// A placed course has definite weeks and these are counted as they are, without halving, since
// DomaineCours already follows its week kind. An unplaced one can only be estimated from its
// potential weeks.
int NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& w) {
  if (Unite().NumeroCourant() == 0) return 0;
  if (EstPlace(Courant().Etat))
    return WinDomaine::NombreDeSemainesOuvrees(Courant().DomaineCours * w);
  return NombreSemainesPotentiellesCoursCourant(w);
}

// The rank is compared with the array's size here instead of being brought back to 0, so a
// calendar beyond the array answers that it has no closed week.
bool SemainesClotureesCoursCourant() {
  if (Unite().NumeroCourant() == 0 || Courant().StatutCours != Enseignement) return false;
  const std::uint32_t rang = WinCalendrier::RangCalendrier(Courant().Calendrier);
  return rang < WinDomaine::SemainesCloturees.size() && !WinDomaine::SemainesCloturees[rang].Vide();
}

// True when the course has no potential week of the kind given, so that it could not be held on
// it. A kind whose frequency choice is 0 is treated as every week.
bool DomaineHorsSemaineCoursCourant(std::uint8_t semaine) {
  if (Unite().NumeroCourant() == 0 || Courant().StatutCours != Enseignement) return false;
  TypeDomaineHebdomadaire base;
  WinFrequence::DomaineDeSemaine(
      WinFrequence::ChoixFrequenceDeSemaine(semaine) == 0 ? WinFrequence::SemaineAB : semaine,
      base);
  return !Rencontre(Courant().DomainePotentiel, base);
}

// The same test for the course's own week kind, within the weeks given. A null pointer means no
// restriction, while an empty set makes the answer true.
bool DomaineHorsSemainesCoursCourant(const TypeDomaineHebdomadaire* semaines) {
  if (Unite().NumeroCourant() == 0 || Courant().StatutCours != Enseignement) return false;
  const std::uint8_t periode = Courant().Periode;
  TypeDomaineHebdomadaire base;
  WinFrequence::DomaineDeSemaine(
      WinFrequence::ChoixFrequenceDeSemaine(periode) == 0 ? WinFrequence::SemaineAB : periode,
      base);
  const TypeDomaineHebdomadaire d =
      semaines ? Courant().DomainePotentiel * *semaines : Courant().DomainePotentiel;
  return !Rencontre(d, base);
}

bool EstCoursFils(std::uint32_t numero) {
  return Unite().Valeur(numero, &TCours::Parente) == CoursFils;
}

// The week kind as it can be known. A child of its own week, not yet placed, is sure of that week
// only under an every-week parent; when the parent itself is held on a part of the fortnight, or
// cannot be found, the answer is Q. In the other cases the stored kind stands.
std::uint8_t SemaineCoursCourant() {
  if (Unite().NumeroCourant() == 0) return 0;
  const TCours& c = Courant();
  const std::uint8_t k = c.Periode;
  if (c.Parente != CoursFils || EstPlace(c.Etat) || k == WinFrequence::SemaineAB) return k;
  const std::uint32_t pere = c.CoursPere;
  if (!ExisteCours(pere)) return WinFrequence::SemaineQ;
  return Unite().Valeur(pere, &TCours::Periode) == WinFrequence::SemaineAB ? k
                                                                           : WinFrequence::SemaineQ;
}

// The text of the course's week, with accord telling whether it agrees with the fortnight week the
// course chose. On the grid, choice 1 agrees with week A and choice 2 with week B. Off the grid
// the week is still open, so the choice itself is shown as Q1 or Q2.
std::string TexteSemaineCoursCourant(bool& accord) {
  accord = false;
  if (Unite().NumeroCourant() == 0) return {};
  const std::uint8_t k = SemaineCoursCourant();
  const std::uint8_t choix = Courant().ChoixSemaine;
  const std::string libelle =
      k < WinFrequence::LibellesSemaine.size() ? WinFrequence::LibellesSemaine[k] : std::string();
  if (Courant().Place < PlacesParSemaine()) {
    accord =
        (choix == 1 && k == WinFrequence::SemaineA) || (choix == 2 && k == WinFrequence::SemaineB);
    return libelle;
  }
  accord = (choix == 1 || choix == 2) && k != WinFrequence::SemaineAB;
  return choix == 1 ? "Q1" : choix == 2 ? "Q2" : libelle;
}

// Looks for the alternation whose weeks are exactly the course's potential weeks, which is linked
// to its calendar and whose fortnight choice suits its week kind. An exact choice wins at once;
// otherwise the closest one is kept, and the default alternation is the answer when nothing suits.
std::uint32_t AlternanceAutomatiqueCoursCourant() {
  const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
  if (Unite().NumeroCourant() == 0) return parDefaut;
  const TCours c = Courant();
  const std::uint8_t k = SemaineCoursCourant();
  // A course held one week in two on a part of the year has no automatic alternation of its own.
  if (!(c.DomainePotentiel == AnneeComplete) && k != WinFrequence::SemaineAB) return parDefaut;
  // The frequency choices wanted, as the bits of ChoixFrequence.
  std::uint8_t voulu = 0;
  if (EstPlace(c.Etat) || k == WinFrequence::SemaineAB) {
    // Choice 0, 1 or 2 becomes bit value 1, 2 or 4, the same coding as ChoixFrequence in the
    // alternations, so that the two can be compared directly.
    voulu = static_cast<std::uint8_t>(1u << WinFrequence::ChoixFrequenceDeSemaine(k));
  } else {
    // An unplaced course keeps open the weeks it could still take: kind Q with ChoixSemaine 3
    // gives 2 + 4 = 6, one week in two, while ChoixSemaine 1 gives 2, the first week only.
    if (k == WinFrequence::SemaineA || (k == WinFrequence::SemaineQ && (c.ChoixSemaine & 1)))
      voulu |= WinAlternance::PremiereSemaine;
    if (k == WinFrequence::SemaineB || (k == WinFrequence::SemaineQ && (c.ChoixSemaine & 2)))
      voulu |= WinAlternance::SecondeSemaine;
  }
  const auto bits = [](std::uint8_t e) {
    std::uint32_t n = 0;
    for (int b = 0; b < 3; ++b) n += (e >> b) & 1u;
    return n;
  };
  std::uint32_t resultat = parDefaut;
  // A candidate is better when it shares more wanted choices, then when it has fewer choices in
  // all. If 2 is wanted, an alternation of choice 6 shares one and is kept unless one of choice 2
  // follows and ends the search; one of choice 4 shares none. The very high starting total lets a
  // first candidate set the marks, and the test on compte keeps a candidate that shares nothing
  // from becoming the result.
  std::uint32_t meilleurCompte = 0, meilleurTotal = 0xFFFFFFFE;
  TTableDe<TAlternance>& alternances = WinAlternance::Unite();
  // The search below uses the alternation table's own buffer and position; the guard gives the
  // caller back the alternation that was current.
  TGardePosition garde(alternances);
  TAlternance* a = alternances.Tampon();
  if (!a) return parDefaut;
  alternances.Initialiser(a);
  // Only the weeks are set in the key, so the search arrives at the first alternation having them,
  // and the loop goes on while the weeks stay equal.
  a->DomaineAlternance = c.DomainePotentiel;
  void* h = alternances.Handle();
  Xi::Chercher(h, WinAlternance::IndexDomaine);
  // The alternations of the course's weeks, in the order of their codes.
  while (Xi::Statut > 0 && a->DomaineAlternance == c.DomainePotentiel) {
    const std::uint32_t numero = alternances.NumeroCourant();
    const std::uint8_t choix = a->ChoixFrequence;
    // Having the right weeks is not enough: the alternation must be linked to at least one period
    // in the course's calendar.
    if (LiensPeriodes::NombreDeLiens({.Alternance = numero, .Calendrier = c.Calendrier}) > 0) {
      if (choix == voulu) {
        resultat = numero;
        break;
      }
      const std::uint32_t total = bits(choix);
      const std::uint32_t compte = bits(static_cast<std::uint8_t>(choix & voulu));
      if (compte > meilleurCompte || (compte == meilleurCompte && total < meilleurTotal)) {
        meilleurCompte = compte;
        meilleurTotal = total;
        if (compte != 0) resultat = numero;
      }
    }
    Xi::Suivant(h, WinAlternance::IndexDomaine);
  }
  return resultat;
}

std::uint32_t AlternanceAutomatiqueCours(std::uint32_t numero) {
  std::uint32_t a = WinAlternance::NumeroAlternanceParDefaut();
  Unite().AppliquerA(numero, [&] {
    a = AlternanceAutomatiqueCoursCourant();
    return true;
  });
  return a;
}

bool EstAlternanceAutomatiqueCoursCourant() {
  return Unite().NumeroCourant() != 0 && Courant().StatutCours == Enseignement &&
         Courant().Alternance == AlternanceAutomatiqueCoursCourant();
}

// Stores whether the alternation held is the one that would be chosen automatically. It runs after
// each change of the alternation by its setter, but a change of weeks, week kind or calendar needs
// it to be called for, since the stored answer does not follow by itself.
void ActualiserAlternanceAutomatiqueCoursCourant() {
  if (Unite().NumeroCourant() == 0) return;
  Courant().AlternanceAutomatique = EstAlternanceAutomatiqueCoursCourant();
  Xi::Modifier(Unite().Handle());
}

void ActualiserAlternancesAutomatiques() {
  Unite().Parcourir(0, [] {
    ActualiserAlternanceAutomatiqueCoursCourant();
    return false;
  });
}

// Gives the automatic alternation to the teaching courses of one calendar whose potential weeks
// meet w. With seulementAutomatiques, a course whose alternation was chosen otherwise keeps it.
// The choice is made by the stored flag, so that flag must be up to date before the call.
void AppliquerAlternancesAutomatiques(const TypeDomaineHebdomadaire& w, std::uint32_t calendrier,
                                      bool seulementAutomatiques) {
  Unite().Parcourir(0, [&] {
    const TCours& c = Courant();
    if (c.StatutCours == Enseignement && c.Calendrier == calendrier &&
        Rencontre(c.DomainePotentiel, w) && (!seulementAutomatiques || c.AlternanceAutomatique))
      ModifierAlternanceCoursCourant(AlternanceAutomatiqueCoursCourant());
    return false;
  });
}

// Calls the action on each child of a parent, the child being the current course. An action
// answering true stops the walk and makes the result true, so a search returns true on what it
// finds and a plain visit returns false. The guard restores the caller's position.
bool ParcourirCoursFilsParIndex(std::uint32_t pere, const std::function<bool()>& action) {
  void* h = Unite().Handle();
  if (!h) return false;
  TGardePosition garde(Unite());
  // The children are collected first: an action may change their keys.
  std::vector<std::uint32_t> fils;
  TCours* c = Unite().Tampon();
  Unite().Initialiser(c);
  c->StatutCours = Enseignement;
  c->Parente = CoursFils;
  c->CoursPere = pere;
  Xi::Chercher(h, IndexFamilles);
  // The key fields are read again from the buffer after each step, since Xi::Suivant has put the
  // next record there.
  while (Xi::Statut > 0 && c->StatutCours == Enseignement && c->Parente == CoursFils &&
         c->CoursPere == pere) {
    fils.push_back(Unite().NumeroCourant());
    Xi::Suivant(h, IndexFamilles);
  }
  // Each number is checked again before use: an earlier action may have removed, detached or moved
  // a sibling, which must then be left out.
  for (const std::uint32_t f : fils)
    if (Unite().AllerA(f) && Courant().Parente == CoursFils && Courant().CoursPere == pere &&
        action())
      return true;
  return false;
}

namespace {

// A change of the current course written and reported, the base marked modified.
void Reecrire() {
  // The opening and closing of the modification go together, even when the store refuses the
  // record. The change is reported and the base marked only once the write is accepted.
  NetBases::DebutModification(1, 1);
  if (Xi::Modifier(Unite().Handle())) {
    if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, Courant().Position);
    UniteTable::SignalerBaseModifiee();
  }
  NetBases::FinModification(0);
}

}  // namespace

// Makes a child a simple course where it stands. The order matters: the absolute place is
// calculated while the record still says it is a child and names its parent, because
// PlaceCoursCourant adds the parent's place only then. The former parent is not touched here;
// ActualiserParenteCours does that.
void DetacherCoursFilsCourant() {
  if (Unite().NumeroCourant() == 0 || Courant().Parente != CoursFils) return;
  // Its absolute place: the child of a parent off the grid is at no place.
  Courant().Place = PlaceCoursCourant();
  Courant().CoursPere = Unite().NumeroCourant();
  Courant().Parente = CoursSimple;
  Reecrire();
}

void DetacherCoursFils(std::uint32_t numero) {
  Unite().AppliquerA(numero, [] {
    DetacherCoursFilsCourant();
    return true;
  });
}

// Makes a parent without children a simple course again. The action answers true at the first
// child, so the walk stops there and true means that there is at least one. The course is made
// current again before it is changed.
void ActualiserParenteCoursCourant() {
  if (Unite().NumeroCourant() == 0 || Courant().Parente != CoursPereDeFils) return;
  const std::uint32_t pere = Unite().NumeroCourant();
  if (ParcourirCoursFilsParIndex(pere, [] { return true; })) return;
  Unite().AllerA(pere);
  Courant().Parente = CoursSimple;
  Reecrire();
}

void ActualiserParenteCours(std::uint32_t numero) {
  Unite().AppliquerA(numero, [] {
    ActualiserParenteCoursCourant();
    return true;
  });
}

// Writes this one field. The course's Parente and its record among the parent-child links are not
// changed, so the caller must keep the three in agreement.
void FixerCoursPere(std::uint32_t numero, std::uint32_t pere) {
  Unite().AppliquerA(numero, [pere] {
    Courant().CoursPere = pere;
    Xi::Modifier(Unite().Handle());
    return true;
  });
}

// Each child takes its parent's extraction flag, or none when v is false. The parents are listed
// first, since walking the children uses the same index and the same buffer as the walk over the
// parents.
void PropagerExtractionAuxCoursFils(bool v) {
  TGardePosition garde(Unite());
  std::vector<std::uint32_t> peres;
  Unite().Parcourir(IndexFamilles, [&] {
    if (Courant().StatutCours == Enseignement && Courant().Parente == CoursPereDeFils)
      peres.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t pere : peres) {
    const bool extrait = Unite().Valeur(pere, &TCours::EstExtrait);
    ParcourirCoursFilsParIndex(pere, [&] {
      Courant().EstExtrait = extrait && v;
      Xi::Modifier(Unite().Handle());
      return false;
    });
  }
}

// The flag counts only on a simple teaching course; on a parent or a child it is ignored.
bool EstCoEnseignementCoursCourant() {
  if (Unite().NumeroCourant() == 0) return false;
  const TCours& c = Courant();
  return c.StatutCours == Enseignement && c.Parente == CoursSimple && c.CoEnseignement;
}

bool EstCoEnseignementCours(std::uint32_t numero) {
  bool resultat = false;
  Unite().AppliquerA(numero, [&] {
    resultat = EstCoEnseignementCoursCourant();
    return true;
  });
  return resultat;
}

namespace {

// The course's family, as the family tests take it: a child stands for its
// parent; a parent's children are tested before it. True at the first course
// the test answers true for; position kept.
bool TesterFamille(const std::function<bool()>& test) {
  TGardePosition garde(Unite());
  std::uint32_t tete = Unite().NumeroCourant();
  // A child whose parent cannot be reached has no family to test, and the answer is false.
  if (Courant().Parente == CoursFils) tete = Courant().CoursPere;
  if (!Unite().AllerA(tete)) return false;
  if (Courant().Parente == CoursPereDeFils && ParcourirCoursFilsParIndex(tete, test)) return true;
  return Unite().AllerA(tete) && test();
}

}  // namespace

// Returns one bit for each obstacle to co-teaching, 0 when there is none: 0x40 a council, 0x01 a
// number of teachers other than two on the weeks w, 0x02 a parent, 0x04 a child, 0x08 a
// distribution mode, 0x10 a partial link within the family, 0x20 precisions or values of its own.
// Without the counting service the teachers count as 0, so 0x01 is set.
std::uint8_t DiagnosticCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w) {
  if (Unite().NumeroCourant() == 0) return 0;
  const TCours c = Courant();
  std::uint8_t d = 0;
  if (c.StatutCours == ConseilDeClasse) d |= 0x40;
  const std::uint32_t professeurs = Services.NombreRessourcesDeGenreCoursCourant
                                        ? Services.NombreRessourcesDeGenreCoursCourant(0, w)
                                        : 0;
  if (professeurs != 2) d |= 0x01;
  if (c.Parente == CoursPereDeFils) d |= 0x02;
  if (c.Parente == CoursFils) d |= 0x04;
  if (c.ModeRepartition != 0) d |= 0x08;
  if (Services.RelationPartielle && TesterFamille([&w] {
        return w.Inclus(Courant().DomainePotentiel) && Services.RelationPartielle(w, false);
      }))
    d |= 0x10;
  if (WinPrecision::NombreDePrecisionsDuCoursCourant() != 0 ||
      (Services.RelationAvecValeursPropres && Services.RelationAvecValeursPropres()))
    d |= 0x20;
  return d;
}

bool PeutEtreCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w, std::uint8_t& drapeaux) {
  drapeaux = DiagnosticCoEnseignementCoursCourant(w);
  // 0x57 is 0x40 + 0x10 + 0x04 + 0x02 + 0x01, the obstacles that cannot be lifted here. The two
  // left out, 0x08 and 0x20, are those PreparerCoEnseignementCoursCourant removes: a course giving
  // 0x28 may still become a co-teaching course, one giving 0x29 may not.
  return (drapeaux & 0x57) == 0;
}

bool EstCompatibleCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w) {
  return DiagnosticCoEnseignementCoursCourant(w) == 0;
}

// Answers false with the blocking obstacles, before changing anything. Otherwise it clears the
// distribution mode and the precisions as needed. It does not set the co-teaching flag itself,
// which is left to the caller.
bool PreparerCoEnseignementCoursCourant(const TypeDomaineHebdomadaire& w, std::uint8_t& obstacles) {
  std::uint8_t d = 0;
  const bool possible = PeutEtreCoEnseignementCoursCourant(w, d);
  obstacles = static_cast<std::uint8_t>(d & 0x57);
  if (!possible) return false;
  const std::uint32_t c = Unite().NumeroCourant();
  if ((d & 0x08) != 0) ModifierModeRepartitionCoursCourant(0);
  if ((d & 0x20) != 0 && Services.ReinitialiserPrecisionsCoursCourant) {
    Services.ReinitialiserPrecisionsCoursCourant();
    // The service may have moved to another course; the caller expects the same one to be current.
    Unite().AllerA(c);
  }
  return true;
}

// True when a teaching course of the family has weeks that do not make whole periods. Calendar 0
// stands for the whole year, so the weeks must then be 1 to 52; with a calendar they must equal
// the union of the periods they touch. A course on half of a period therefore answers true,
// because the union is larger than its weeks.
bool CoursHorsPeriodesEntieresCoursCourant(std::uint32_t calendrier) {
  if (Unite().NumeroCourant() == 0) return false;
  return TesterFamille([calendrier] {
    const TCours& c = Courant();
    if (c.StatutCours != Enseignement) return false;
    if (calendrier == 0 ? !(c.DomainePotentiel == AnneeComplete)
                        : !(c.DomainePotentiel == WinPeriode::SemainesDesPeriodesRencontrees(
                                                      c.DomainePotentiel, calendrier)))
      return true;
    return Services.RelationHorsPeriodes && Services.RelationHorsPeriodes(calendrier);
  });
}

// The opposite answer with the special cases settled first: a council has no periods to respect
// and passes, and a child without its parent does not.
bool CoursEnPeriodesEntieresCoursCourant(std::uint32_t calendrier) {
  if (Unite().NumeroCourant() == 0) return false;
  if (Courant().StatutCours == ConseilDeClasse) return true;
  if (Courant().Parente == CoursFils && !ExisteCours(Courant().CoursPere)) return false;
  return !CoursHorsPeriodesEntieresCoursCourant(calendrier);
}

namespace {

// The smallest and the greatest number of links of some genres per period
// of the course's calendar that its weeks meet (the smallest 0xFFFFFFFF and
// the greatest 0 when no period is met).
struct TExtremes {
  std::uint32_t Min = 0xFFFFFFFF;
  std::uint32_t Max = 0;
};

// Counts the links period by period and keeps the two extremes. With teachers linked 1, 0 and 2
// times in three periods, Min is 0 and Max is 2: some period has none and some has several.
// Without the counting service the initial values stay, and a Max of 0 reads as no link at all.
TExtremes LiensParPeriode(std::initializer_list<std::uint8_t> genres) {
  TExtremes e;
  if (!Services.NombreRessourcesDeGenreCoursCourant) return e;
  const TCours c = Courant();
  const std::uint32_t cours = Unite().NumeroCourant();
  for (const std::uint32_t periode : LiensPeriodes::PeriodesDuCalendrier(c.Calendrier)) {
    const TypeDomaineHebdomadaire semaines = LiensPeriodes::SemainesDeLaPeriode(periode);
    if (!Rencontre(semaines, c.DomainePotentiel)) continue;
    std::uint32_t n = 0;
    // The counting service works on the current course, so the position is set again before each
    // period.
    Unite().AllerA(cours);
    for (const std::uint8_t g : genres)
      n += Services.NombreRessourcesDeGenreCoursCourant(g, semaines);
    if (n < e.Min) e.Min = n;
    if (n > e.Max) e.Max = n;
  }
  Unite().AllerA(cours);
  return e;
}

}  // namespace

// Returns one bit for each anomaly, 0 for a course that is not a teaching one. Most come in pairs:
// the stronger bit when the fault covers the whole course, the other when it concerns some
// periods. No class link in any period gives 0x40, and a link missing in some gives 0x80; teachers
// follow the same rule with 0x100 and 0x200.
std::uint16_t AnomaliesCoursCourant() {
  if (Unite().NumeroCourant() == 0 || Courant().StatutCours != Enseignement) return 0;
  const TCours c = Courant();
  std::uint16_t a = 0;
  // An unplaced course gets 0x10, or 0x20 when it has an export status.
  // EstCoursEnAnomalieCoursCourant counts only the second as an anomaly.
  if (!EstPlace(c.Etat)) a |= c.StatutExportTamrel == 0 ? 0x10 : 0x20;
  const TExtremes classes = LiensParPeriode({2, 3});
  const TExtremes parties = LiensParPeriode({3});
  const TExtremes professeurs = LiensParPeriode({0});
  if (classes.Max == 0)
    a |= 0x40;
  else if (classes.Min == 0)
    a |= 0x80;
  if (professeurs.Max == 0)
    a |= 0x100;
  else if (professeurs.Min == 0)
    a |= 0x200;
  // Several teachers without a distribution mode or co-teaching: 0x01 when each period has two or
  // more, 0x02 when some do. A minimum of 1 and a maximum of 2 gives 0x02.
  if (!c.CoEnseignement && c.ModeRepartition == 0 && professeurs.Max >= 2)
    a |= professeurs.Min >= 2 ? 0x01 : 0x02;
  // Teachers sharing the whole course together split nothing: a
  // co-teaching course needs no precisions.
  if (!c.CoEnseignement && WinRepar::RessourcesSansPrecision(true))
    a |= c.Parente == CoursPereDeFils ? 0x04 : 0x08;
  // A whole-year course is tested against the year, through calendar 0, so it does not depend on
  // how its calendar is cut into periods.
  const std::uint32_t calendrier = c.DomainePotentiel == AnneeComplete ? 0 : c.Calendrier;
  if (CoursHorsPeriodesEntieresCoursCourant(calendrier)) a |= 0x400;
  if (c.ModeRepartition == 0 &&
      ((Services.ProfesseursDisjoints && Services.ProfesseursDisjoints(AnneeComplete)) ||
       c.CoEnseignement) &&
      (classes.Max > 1 || parties.Max <= 1) && Services.ClassesHorsGroupeUnique &&
      Services.ClassesHorsGroupeUnique())
    a |= 0x800;
  if (c.Parente == CoursSimple && c.ModeRepartition != 0) a |= 0x1000;
  if (c.Parente == CoursPereDeFils) a |= 0x2000;
  return a;
}

// 0x16D is 0x100 + 0x40 + 0x20 + 0x08 + 0x04 + 0x01: no teacher, no class, unplaced with an export
// status, missing precisions, or several unshared teachers in each period. The other bits are
// information and do not make the course anomalous, so a new bit counts only if it is added to
// this mask.
bool EstCoursEnAnomalieCoursCourant() { return (AnomaliesCoursCourant() & 0x16D) != 0; }

// Replaces one alternation by another on the courses of a calendar that have exactly these weeks.
// The children of such a course take the new one whatever they had, so that the family stays
// together.
void DonnerAlternanceAuxCours(std::uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                              std::uint32_t ancienne, std::uint32_t nouvelle) {
  Unite().Parcourir(
      IndexPlacement,
      [nouvelle] {
        ModifierAlternanceCoursCourant(nouvelle);
        ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [nouvelle] {
          ModifierAlternanceCoursCourant(nouvelle);
          return false;
        });
        return false;
      },
      [&] {
        const TCours& c = Courant();
        return c.StatutCours == Enseignement && c.Calendrier == calendrier &&
               c.DomainePotentiel == semaines && c.Alternance == ancienne;
      });
}

// When a standard alternation becomes available, the courses that were on the default one for want
// of it take it: whole-year teaching courses, still automatic and of the matching week kind. A
// week-A course on the default alternation, for example, goes to Q1. An alternation that is none
// of the four changes nothing.
void AppliquerAlternanceStandard(std::uint32_t alternance) {
  // The week kind each fortnight alternation stands for.
  const std::pair<const char*, std::uint8_t> standards[] = {
      {"WinAlternanceQ1", WinFrequence::SemaineA},
      {"WinAlternanceQ2", WinFrequence::SemaineB},
      {"WinAlternanceH", WinFrequence::SemaineAB},
      {"WinAlternanceQ", WinFrequence::SemaineQ}};
  // NumeroAlternanceDeCle also answers 0 for a standard alternation that does not exist, so 0
  // would wrongly match the first missing one.
  if (alternance == 0) return;
  for (const auto& [cle, periode] : standards) {
    if (WinAlternance::NumeroAlternanceDeCle(cle) != alternance) continue;
    const std::uint32_t parDefaut = WinAlternance::NumeroAlternanceParDefaut();
    Unite().Parcourir(
        IndexPlacement,
        [alternance] {
          ModifierAlternanceCoursCourant(alternance);
          return false;
        },
        [&, periode = periode] {
          const TCours& c = Courant();
          return c.StatutCours == Enseignement && c.Alternance == parDefaut &&
                 c.DomainePotentiel == AnneeComplete && c.AlternanceAutomatique &&
                 c.Periode == periode;
        });
    return;
  }
}

// Children are not listed: the setter applied to a parent gives them the calendar. The walk can
// follow the index while changing the courses, as the calendar is in none of its segments.
void DonnerCalendrierAuxCoursSansCalendrier(std::uint32_t calendrier) {
  Unite().Parcourir(
      IndexFamilles,
      [calendrier] {
        ModifierCalendrierCoursCourant(calendrier);
        return false;
      },
      [] {
        const TCours& c = Courant();
        return c.StatutCours == Enseignement && c.Parente != CoursFils && c.Calendrier == 0;
      });
}

// Second step of reading an old file, once every table has been read, because a reference may name
// a record that comes later in the file. The first walk translates the references and makes the
// parent-child links; the second corrects the parents left without children.
void ReprendreCoursAncienFormat() {
  // Files before version 10 name the records by their places in the file, a
  // child's parent too. Later ones name them by their Idents, resolved as
  // the records were read, and hold no parent: their course records have no
  // field for it and the old format no section of parent-child links.
  const bool places = UniteTable::ReferencesParPlaces();
  // Replaces an old reference by the number of its copy, or by sinon when there is none: no record
  // for the label and the site, the table's default for the others.
  const auto traduire = [](std::uint32_t& v, std::string_view table, std::uint32_t sinon) {
    v = UniteTable::CopieLueApres(table, v, sinon);
  };
  const auto parDefaut = [](std::string_view table) {
    return UniteTable::NumeroParDefautDe(table);
  };
  const std::int32_t nonPlace = PlaceNonPlace();
  ParcourirCours(0, [&] {
    TCours& c = Courant();
    const std::uint32_t numero = Unite().NumeroCourant();
    traduire(c.LibelleCours, "LIBELLECOURS", 0);
    if (c.Site != 0) traduire(c.Site, "SITE", 0);
    traduire(c.Discipline, "DISCIPLINE", parDefaut("DISCIPLINE"));
    traduire(c.Ponderation, "PONDERATION", parDefaut("PONDERATION"));
    traduire(c.Alternance, WinAlternance::NomTable, parDefaut(WinAlternance::NomTable));
    traduire(c.Modalite, "MODALITE", parDefaut("MODALITE"));
    traduire(c.Calendrier, "CALENDRIER", parDefaut("CALENDRIER"));
    traduire(c.PresidentConseil, "PRESIDENTCONSEIL", parDefaut("PRESIDENTCONSEIL"));
    // Only teaching courses form families; the rest are made simple whatever the file says.
    if (c.StatutCours != Enseignement) c.Parente = CoursSimple;
    // A teaching child's parent is the copy of its old parent; any other
    // course named itself once inserted (its number, no place of the file).
    std::uint32_t pere = numero;
    if (c.StatutCours == Enseignement && c.Parente == CoursFils && places && c.CoursPere != 0) {
      std::uint32_t n = c.CoursPere;
      if (WinTranslation::TraduireReference(n, Unite().Handle())) pere = n;
    }
    c.CoursPere = pere;
    // A child whose parent is not known is a course of its own, off the
    // grid: its place counted from that parent's means nothing alone.
    if (c.Parente == CoursFils && pere == numero) {
      c.Parente = CoursSimple;
      c.Place = nonPlace;
      c.Etat = NonPlace;
      c.DomaineCours = TypeDomaineHebdomadaire{};
      if (c.Periode != WinFrequence::SemaineAB) c.Periode = WinFrequence::SemaineQ;
    }
    // The course is written before its link is created, since that step may move to other courses
    // and replace the contents of the buffer.
    Xi::Modifier(Unite().Handle());
    if (pere != numero) {
      WinRelationCours::CreerRelationCours(pere, numero);
      AllerAuCours(numero);
    }
    if (Services.VerifierGroupesProfesseursCoursCourant)
      Services.VerifierGroupesProfesseursCoursCourant(true, false);
    return false;
  });
  // A parent none of whose children was found is a simple course where it
  // stands.
  ParcourirCours(0, [] {
    const std::uint32_t numero = Unite().NumeroCourant();
    ActualiserParenteCoursCourant();
    AllerAuCours(numero);
    return false;
  });
}

// ---------------------------------------------------------------------------
// Course edits

namespace {

// The rooms groups of the rooms of each course being deleted, counted again
// once the course is gone: the group a room belongs to, and a room that is a
// group itself, whose lists are made of the courses linked to it.
std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> GroupesDesCoursSupprimes;

// Notes the groups while the rooms can still be read from the course. An entry already there for
// the same number, from a deletion that did not finish, is replaced. A room that is itself a group
// and the group a room belongs to are both noted, each once.
void NoterGroupesDeSalles(std::uint32_t numero) {
  std::erase_if(GroupesDesCoursSupprimes, [numero](const auto& e) { return e.first == numero; });
  if (!Services.SallesCoursCourant || !Unite().AllerA(numero)) return;
  std::vector<std::uint32_t> groupes;
  const auto noter = [&](std::uint32_t g) {
    if (g != 0 && std::find(groupes.begin(), groupes.end(), g) == groupes.end())
      groupes.push_back(g);
  };
  for (const std::uint32_t salle : Services.SallesCoursCourant()) {
    if (WinSalle::NatureSalle(salle) & WinSalle::NatureMultiple) noter(salle);
    noter(WinSalle::GroupeDeSallesDeLaSalle(salle));
  }
  if (!groupes.empty()) GroupesDesCoursSupprimes.emplace_back(numero, std::move(groupes));
}

void RecalculerGroupesDeSalles(std::uint32_t numero) {
  const auto it = std::find_if(GroupesDesCoursSupprimes.begin(), GroupesDesCoursSupprimes.end(),
                               [numero](const auto& e) { return e.first == numero; });
  if (it == GroupesDesCoursSupprimes.end()) return;
  // The list is moved out before its entry is erased, as erasing destroys the entry and its
  // vector.
  const std::vector<std::uint32_t> groupes = std::move(it->second);
  GroupesDesCoursSupprimes.erase(it);
  for (const std::uint32_t g : groupes)
    WinPrioriteRessourceGroupeDeSalles::CalculerPrioritesDuGroupe(g);
}

// A change of the current course and of records it carries along (its
// children): false, and every table as it was, when one of them could not
// be written.
bool EnUnSeulTenant(const std::function<bool()>& changement) {
  // The journal starts before the change, so Annuler takes back all that the lambda wrote. The
  // buffer still shows the unwritten values after that, which is why the course is read again from
  // the store.
  const std::uint32_t numero = Unite().NumeroCourant();
  Xi::TJournal journal;
  if (changement()) return true;
  journal.Annuler();
  Unite().AllerA(numero);
  return false;
}

// The current course written and reported; false when the store refused it.
bool Reecrit() {
  // Unlike Reecrire, this neither opens a modification nor marks the base. The calling edit does
  // both around the whole family, and uses the answer to undo everything at the first refusal.
  if (!Xi::Modifier(Unite().Handle())) return false;
  if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, Courant().Position);
  return true;
}

// ---- Merge

// The target's last group identifier when the merge of the courses began:
// the copies' identifiers come after it, so that the groups of the two bases
// stay apart.
std::uint32_t DecalageIdentifiants = 0;

const TDonneesFusion* DonneesDe(const TContexteFusion& contexte) {
  return static_cast<const TDonneesFusion*>(contexte.Donnees);
}

// The merge keeps the target's calendars: the courses go to a calendar and
// some of its weeks.
bool FusionSurCalendrier(const TContexteFusion& contexte) {
  return contexte.ModeCourant == 1 &&
         (WinFusion::Options(contexte.Donnees) & WinFusion::CalendriersGardes) != 0;
}

bool FusionRestreinte(const TContexteFusion& contexte) {
  // The first test must stay first: the merge data is read by the second only when the merge is
  // known to go to a calendar.
  return FusionSurCalendrier(contexte) && !(DonneesDe(contexte)->Semaines == AnneeComplete);
}

bool AvantFusionCours(TNetXi&, TNetXi&, TContexteFusion& contexte) {
  // The counter read must be the target's, so the current base is switched for the length of this
  // function and restored on leaving.
  TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
  DecalageIdentifiants = Unite().Compteur(1);
  return true;
}

// A course of the source (its copy in the target's buffer, its references
// translated) made a course of the target (unless its classes' calendars
// keep it out): its group identifier moved, its
// duration and places carried to the target's grid (a placed course left
// unplaced at the place it had, failing when it no longer fits in its day;
// a child cut at its parent's end, left out when it starts beyond it), its
// weeks and calendar those of the merge. 0: left out.
std::uint32_t PlacerCoursPourFusion(std::uint32_t numeroSource, const TContexteFusion& contexte) {
  TCours c = Courant();
  // A course whose classes have another calendar in the target is left out
  // and counted.
  if (c.StatutCours == Enseignement &&
      ClasseDAutreCalendrierPourFusion(numeroSource, c.Calendrier, contexte)) {
    if (contexte.Donnees) ++static_cast<TDonneesFusion*>(contexte.Donnees)->CoursNonImportes;
    return 0;
  }
  const std::int32_t source = contexte.BaseSource, cible = contexte.BaseCible;
  const bool enseignement = c.StatutCours == Enseignement;
  const std::int32_t p = PlacesParSemaine();
  const std::int32_t parJour =
      std::max(1, WinPreference::DimensionsGrille(cible, enseignement ? 0 : 1).PlacesParJour);
  // A negative number of places is brought to 0 before it becomes unsigned; it would otherwise
  // turn into a huge one.
  const auto places = [&](std::int32_t n) {
    return static_cast<std::int32_t>(WinMultiBases::ConvertirNombreDePlaces(
        static_cast<std::uint32_t>(std::max(0, n)), source, cible));
  };
  // The length is kept between 1 and one day of the target's grid, so that rounding to a coarser
  // grid does not leave a course of no length.
  const auto duree = [&](std::int32_t n) { return std::clamp(places(n), 1, parJour); };
  const bool fils = c.Parente == CoursFils;
  std::int32_t dureePere = 0;
  if (enseignement && fils) {
    // The parent's length is read in the source base, while c.CoursPere is still the source's
    // number. It must come before the line that replaces this number by that of the copy.
    TGarde<std::int32_t> visite(NetBase::BaseCourante, source);
    dureePere = duree(Unite().Valeur(c.CoursPere, &TCours::Duree));
  }
  // The courses it stands in for and its parent: their copies (none yet
  // for a parent copied later: the parent-child links set it then).
  const auto copie = [](std::uint32_t numero) {
    // Gives 0 for no course and also for one that has no copy yet.
    return numero != 0 && WinTranslation::TraduireReference(numero, Unite().Handle()) ? numero : 0u;
  };
  c.CoursDeposePar = copie(c.CoursDeposePar);
  if (fils) c.CoursPere = copie(c.CoursPere);
  // If the target's last identifier is 500, the source's 12 becomes 512. Courses that shared an
  // identifier in the source still share one.
  c.IdentifiantCours += DecalageIdentifiants;
  if (enseignement) {
    // The placement itself is not carried over. The former weeks and state are kept in
    // DomaineMeilleurePlace and AncienEtat, and the former place in AnciennePlace and
    // MeilleurePlace.
    c.DomaineMeilleurePlace = c.DomaineCours;
    c.DomaineCours = TypeDomaineHebdomadaire{};
    c.AncienEtat = c.Etat;
    c.Duree = duree(c.Duree);
    if (fils) {
      c.Etat = NonPlace;
      c.Place = places(c.Place);
      // With a parent of 4 places, a child at 3 lasting 2 is cut to 1, and a child at 4 has
      // nothing left and is not copied.
      if (c.Place + c.Duree > dureePere) {
        if (c.Place >= dureePere) return 0;
        c.Duree = dureePere - c.Place;
      }
    } else if (EstPlace(c.Etat)) {
      const TDonneesFusion* d = DonneesDe(contexte);
      const std::int32_t place =
          WinMultiBases::ConvertirPlace(c.Place, source, cible, d ? d->DecalageHoraire : 0);
      c.AnciennePlace = c.MeilleurePlace = place;
      // The place must be on the target's grid and the course must end in the same day. With 20
      // places a day, place 38 is the 18 of its day: a length of 2 fits and a length of 3 does
      // not, and the course is then marked as failing.
      if (place < p && place % parJour + c.Duree <= parJour) {
        c.Etat = NonPlace;
      } else {
        c.Etat = c.AncienEtat = EnEchec;
        c.MeilleurePlace = p;
      }
      c.Place = p;
    } else {
      c.Place = c.MeilleurePlace = p;
    }
    if (FusionSurCalendrier(contexte)) {
      // The course keeps only the weeks that are also those of the merge, then takes the target
      // calendar chosen for the whole merge.
      c.DomainePotentiel *= DonneesDe(contexte)->Semaines;
      c.Calendrier = DonneesDe(contexte)->CalendrierCible;
    }
  } else if (EstPlace(c.Etat)) {
    // A placed council keeps its day and time: its place, counted in its
    // session's places a day over the source's worked days from the
    // session's first day, is counted again over the target's; a day the
    // target does not work, or outside its year, leaves it unplaced.
    std::int32_t place = WinMultiBases::PositionInvalide;
    {
      TGarde<std::int32_t> visite(NetBase::BaseCourante, source);
      TGardePosition conseils(WinConseilDeClasse::Unite());
      TSessionConseil session{};
      // The conversion needs the council, its session, a first day and a length of day. If one is
      // missing, place keeps the invalid value and the council ends unplaced. The short scope
      // gives back the base and the council position before the course is written.
      if (c.Place < WinConseilDeClasse::PlaceNonPlacee &&
          WinConseilDeClasse::ChercherConseilDeCours(numeroSource) &&
          WinSessionConseil::CopierSessionConseil(
              WinConseilDeClasse::Unite().Tampon()->Session, session) &&
          session.DateDebut != 0 && session.DureeParJour > 0)
        place = WinMultiBases::ConvertirPositionDeSession(source, cible, session.DureeParJour,
                                                           session.DateDebut, c.Place);
    }
    if (place == WinMultiBases::PositionInvalide) {
      c.Place = WinConseilDeClasse::PlaceNonPlacee;
      c.Etat = WinConseilDeClasse::EtatEchec;
    } else {
      c.Place = place;
    }
  }
  c.EstExtrait = true;
  // The work was done on a copy because the visits to other bases and courses can change the
  // buffer; it is put back just before the insertion.
  Courant() = c;
  if (!InsererCoursCourant()) return 0;
  // The counter must follow the moved identifiers, or a new course could later receive one of
  // them.
  Unite().LeverCompteur(1, c.IdentifiantCours);
  if (enseignement && FusionRestreinte(contexte)) {
    // Has to come after the insertion: without a current course number the function answers the
    // default alternation.
    Courant().Alternance = AlternanceAutomatiqueCoursCourant();
    Xi::Modifier(Unite().Handle());
  }
  return Unite().NumeroCourant();
}

}  // namespace

// Changes the calendar of a course and of all its children as one operation. A call on a child is
// carried out on its parent, so that a family does not end up on two calendars. False leaves
// everything as it was.
bool ModifierCalendrierCoursCourant(std::uint32_t calendrier) {
  if (Unite().NumeroCourant() == 0) return false;
  // A child's calendar is its parent's: the change is made there.
  if (Courant().Parente == CoursFils) {
    const std::uint32_t pere = Courant().CoursPere;
    // A child naming itself as parent is refused; the call below would otherwise repeat on the
    // same course without end.
    if (pere == Unite().NumeroCourant()) return false;
    return Unite().AppliquerA(pere,
                              [calendrier] { return ModifierCalendrierCoursCourant(calendrier); });
  }
  WinTraitement::TCommandeEnCours commande(Unite().Code(2, ChampCalendrier));
  if (Courant().StatutCours != Enseignement ||
      (calendrier != 0 && !WinCalendrier::ExisteCalendrier(calendrier)))
    return false;
  const std::uint32_t cours = Unite().NumeroCourant();
  NetBases::DebutModification(1, 1);
  const bool ok = EnUnSeulTenant([&] {
    EcrireCalendrier(Courant(), calendrier);
    if (!Reecrit()) return false;
    bool tous = true;
    if (Courant().Parente == CoursPereDeFils)
      ParcourirCoursFilsParIndex(cours, [&] {
        EcrireCalendrier(Courant(), calendrier);
        tous = Reecrit();
        // Answering true stops the walk at the first child the store refuses. tous is then false,
        // and the changes already made to the parent and to earlier children are undone.
        return !tous;
      });
    return tous && Unite().AllerA(cours);
  });
  if (ok) {
    // Whether the displayed period shows the family follows its calendar.
    WinAffDomaine::ActualiserVisibiliteCoursCourant();
    UniteTable::SignalerBaseModifiee();
  }
  NetBases::FinModification(0);
  return ok;
}

bool ModifierCalendrierCours(std::uint32_t numero, std::uint32_t calendrier) {
  return Unite().AppliquerA(numero,
                            [calendrier] { return ModifierCalendrierCoursCourant(calendrier); });
}

// Changes the weighting on the whole periods the given weeks touch, for the course and for the
// children that had the same weighting. A child with another one keeps it. Asking for the
// weighting already held succeeds without a change.
bool ModifierPonderationCoursCourant(std::uint32_t ponderation,
                                     const TypeDomaineHebdomadaire& semaines) {
  if (Unite().NumeroCourant() == 0) return false;
  WinTraitement::TCommandeEnCours commande(Unite().Code(2, ChampPonderation));
  if (!UniteTable::ExisteDans("PONDERATION", ponderation)) return false;
  const std::uint32_t ancienne = Courant().Ponderation;
  if (ancienne == ponderation) return true;
  const std::uint32_t cours = Unite().NumeroCourant();
  // The course, then each child: the split only adds copies outside the
  // family's changed weeks, so the children are those known before it.
  std::vector<std::uint32_t> visites{cours};
  if (Courant().Parente == CoursPereDeFils) {
    ParcourirCoursFilsParIndex(cours, [&] {
      visites.push_back(Unite().NumeroCourant());
      return false;
    });
  }
  NetBases::DebutModification(1, 1);
  const bool ok = EnUnSeulTenant([&] {
    for (const std::uint32_t v : visites) {
      if (!AllerAuCours(v) || Courant().Ponderation != ancienne) continue;
      // The weighting changes on whole periods of the course's calendar only:
      // the other weeks go to a copy that keeps the former one.
      WinAffDomaine::ScinderCoursCourant(
          WinPeriode::SemainesDesPeriodesRencontrees(semaines, Courant().Calendrier));
      // The split may have made one of its copies current. The weighting must go to the original
      // course, and if that cannot be reached the whole change is undone.
      if (!AllerAuCours(v)) return false;
      Courant().Ponderation = ponderation;
      if (!Reecrit()) return false;
      // Compacting comes after the new weighting is written, as it can only compare the course
      // with others in its final form.
      WinCompactageCours::CompacterCoursCourant();
      // The course lists' keys of a course ordered by its weighting.
      if (AllerAuCours(v) && WinAffDomaine::Services.CalculerClesTriCoursCourant)
        WinAffDomaine::Services.CalculerClesTriCoursCourant();
    }
    return Unite().AllerA(cours);
  });
  if (ok) UniteTable::SignalerBaseModifiee();
  // The weighted occupations of the courses' resources are stale.
  if (ok && ServicesFormes.MarquerRessourcesDuCours) {
    for (const std::uint32_t v : visites)
      if (AllerAuCours(v)) ServicesFormes.MarquerRessourcesDuCours();
    // Marking the resources visits each course of the family; the caller finds again the course it
    // started from.
    Unite().AllerA(cours);
  }
  NetBases::FinModification(0);
  return ok;
}

// The site is tested once, before the list is touched, so an unknown one changes no course. 0
// takes the site away.
bool ModifierSiteCours(TListeNumeros& liste, std::uint32_t site) {
  if (site != 0 && !UniteTable::ExisteDans("SITE", site)) return false;
  return Unite().ModifierListe(liste, ChampSite, site);
}

// ---------------------------------------------------------------------------
// Group identifier

std::uint32_t NombreCoursDeMemeIdentifiant() {
  // The current course is not counted: 0 means that it is alone in its group.
  std::uint32_t n = 0;
  ParcourirCoursDeMemeIdentifiant(
      [&n] {
        ++n;
        return false;
      },
      false);
  return n;
}

// Walks the other courses of the current course's group in the order of their numbers. When the
// action answers true, rester decides the position: true stays on the course found, false goes
// back to the starting one. With no match the starting course is current again.
bool ParcourirCoursDeMemeIdentifiant(const std::function<bool()>& action, bool rester) {
  const std::uint32_t courant = Unite().NumeroCourant();
  if (courant == 0) return false;
  const std::uint32_t identifiant = Courant().IdentifiantCours;
  std::vector<std::uint32_t> autres = Unite().NumerosDeLaCle(
      IndexIdentifiant, [identifiant](TCours& c) { c.IdentifiantCours = identifiant; },
      [identifiant](const TCours& c) { return c.IdentifiantCours == identifiant; });
  std::erase(autres, courant);
  std::sort(autres.begin(), autres.end());
  // The list was made before the first action, so each course is checked to still belong to the
  // group.
  for (const std::uint32_t n : autres)
    if (Unite().AllerA(n) && Courant().IdentifiantCours == identifiant && action()) {
      if (!rester) Unite().AllerA(courant);
      return true;
    }
  Unite().AllerA(courant);
  return false;
}

// Gives the course's family its own group identifiers, starting from the parent when called on a
// child. If no other course has the head's identifier, nothing changes. Otherwise each member gets
// its own number: with the counter at 40, the head takes 41 and two children 42 and 43.
void SeparerIdentifiantCours(std::uint32_t numero) {
  TGardePosition garde(Unite());
  if (!Unite().AllerA(numero)) return;
  if (Courant().Parente == CoursFils && !Unite().AllerA(Courant().CoursPere)) return;
  if (NombreCoursDeMemeIdentifiant() == 0) return;
  const std::uint32_t tete = Unite().NumeroCourant();
  NouvelIdentifiantCoursCourant();
  if (Courant().Parente == CoursPereDeFils)
    ParcourirCoursFilsParIndex(tete, [] {
      NouvelIdentifiantCoursCourant();
      return false;
    });
}

// ---------------------------------------------------------------------------
// Counts and walks

namespace {

// The rank of the first record of index 7 not below (status, Parente,
// CoursPere); 0 when none.
std::uint32_t RangFamilles(std::uint8_t statut, std::uint8_t parente, std::uint32_t pere) {
  // The guard gives back the position, since the search overwrites the buffer. As the key need not
  // exist, the rank returned can be that of a record of another status, which the counts below
  // rely on.
  void* h = Unite().Handle();
  TCours* c = Unite().Tampon();
  if (!h || !c) return 0;
  TGardePosition garde(Unite());
  Unite().Initialiser(c);
  c->StatutCours = statut;
  c->Parente = parente;
  c->CoursPere = pere;
  const std::uint32_t rang = Xi::Chercher(h, IndexFamilles);
  return Xi::Statut > 0 ? rang : 0;
}

}  // namespace

// Counts without a walk, from the order of the index: simple and parent teaching courses come
// before the teaching children. If the first child has rank 31, there are 30. Without children the
// rank is that of the first course of a later status, and without any such course the whole table
// counts. This needs Enseignement to be the lowest status and CoursFils the highest parentage.
std::uint32_t NombreCoursSimplesEtPeres() {
  if (!Unite().Handle()) return 0;
  const std::uint32_t rang = RangFamilles(Enseignement, CoursFils, 0);
  return rang == 0 ? NombreDeCours() : rang - 1;
}

// The difference between the first ranks of this status and of the next one: 31 and 43 give 12.
// When no later status follows, one past the last course stands for the next rank. Status 0xFF has
// no next value in a byte, which would wrap to 0. When no course has the status, both ranks are
// equal and the result is 0.
std::uint32_t NombreCoursDeStatut(std::uint8_t statut) {
  if (!Unite().Handle()) return 0;
  const std::uint32_t premier = RangFamilles(statut, 0, 0);
  if (premier == 0) return 0;
  std::uint32_t suivant =
      statut == 0xFF ? 0 : RangFamilles(static_cast<std::uint8_t>(statut + 1), 0, 0);
  if (suivant == 0) suivant = NombreDeCours() + 1;
  return suivant - premier;
}

bool ParcourirListeCours(const TListeNumeros& liste, const std::function<bool()>& action) {
  return Unite().ParcourirListe(liste, action);
}

namespace {

// Goes through the whole table and tests each course, as most of the references walked below have
// no index of their own. Its cost grows with the table, not with the number of matches.
bool ParcourirCoursOu(const std::function<bool(const TCours&)>& filtre,
                      const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [&filtre] { return filtre(Courant()); });
}

// The teaching courses whose reference is the record given.
bool ParcourirEnseignementsDe(std::uint32_t TCours::*membre, std::uint32_t numero,
                              const std::function<bool()>& action) {
  return ParcourirCoursOu(
      [membre, numero](const TCours& c) {
        return c.StatutCours == Enseignement && c.*membre == numero;
      },
      action);
}

}  // namespace

bool ParcourirCoursDeLibelle(std::uint32_t libelle, const std::function<bool()>& action) {
  // Every course can have a label, so the councils are visited too, unlike the walks that follow
  // for a subject-side reference.
  return ParcourirCoursOu([libelle](const TCours& c) { return c.LibelleCours == libelle; }, action);
}
bool ParcourirCoursDeDiscipline(std::uint32_t discipline, const std::function<bool()>& action) {
  return ParcourirEnseignementsDe(&TCours::Discipline, discipline, action);
}
bool ParcourirCoursDeSite(std::uint32_t site, const std::function<bool()>& action) {
  return ParcourirEnseignementsDe(&TCours::Site, site, action);
}
bool ParcourirCoursDePonderation(std::uint32_t ponderation, const std::function<bool()>& action) {
  return ParcourirEnseignementsDe(&TCours::Ponderation, ponderation, action);
}
bool ParcourirCoursDAlternance(std::uint32_t alternance, const std::function<bool()>& action) {
  return ParcourirEnseignementsDe(&TCours::Alternance, alternance, action);
}
bool ParcourirCoursDeModalite(std::uint32_t modalite, const std::function<bool()>& action) {
  return ParcourirEnseignementsDe(&TCours::Modalite, modalite, action);
}
bool ParcourirCoursDeCalendrier(std::uint32_t calendrier, const std::function<bool()>& action) {
  return ParcourirCoursOu(
      [calendrier](const TCours& c) {
        // Children are left out because an action that changes the calendar of the parent already
        // reaches them.
        return c.StatutCours == Enseignement && c.Parente != CoursFils &&
               c.Calendrier == calendrier;
      },
      action);
}
bool ParcourirCoursDePresident(std::uint32_t president, const std::function<bool()>& action) {
  return ParcourirCoursOu(
      [president](const TCours& c) {
        return c.StatutCours == ConseilDeClasse && c.PresidentConseil == president;
      },
      action);
}

// ---------------------------------------------------------------------------
// Checks
//
// The checks of a course, in their order; each that fails tells its message
// and the course's number, is corrected when asked, and a course still wrong
// is deleted (unless the check says otherwise). The first check that fails
// ends the course's checks.

namespace {

// How a check ends when its condition failed.
enum class TIssue : std::uint8_t {
  Ordinaire,  // corrected, else deleted; false
  EtatFinal,  // corrected and never deleted; the state reached
  SansRepli,  // corrected, never deleted; false
  Signalee,   // only told; false
  Propre,     // the check's own course (Verifier)
};

// One rule of the list. Concerne tells from the record whether the rule applies, Respectee and
// Corriger work on the current course, and Issue decides what follows a failure. With Propre the
// other functions are not used and Verifier does the whole work.
struct TControleCours {
  const char* Message;
  bool (*Concerne)(const TCours& c);
  std::function<bool()> Respectee;
  std::function<void()> Corriger;  // none: the course cannot be corrected
  TIssue Issue = TIssue::Ordinaire;
  TEnsembleChamps Champs{0};  // the course's fields shown with the message
  // The message is a format of the course's number, shown without the dump.
  bool Seul = false;
  std::function<bool(bool corriger, bool signaler)> Verifier = {};
};

bool Tous(const TCours&) { return true; }
bool EnseignementSeul(const TCours& c) { return c.StatutCours == Enseignement; }
bool ConseilSeul(const TCours& c) { return c.StatutCours == ConseilDeClasse; }
// Children are left out of the rules on the place, theirs being counted from the parent's start
// and therefore usually inside the grid.
bool CoursNonPlaceNonFils(const TCours& c) {
  return c.StatutCours == Enseignement && c.Parente != CoursFils && !EstPlace(c.Etat);
}
bool CoursNonPlace(const TCours& c) { return c.StatutCours == Enseignement && !EstPlace(c.Etat); }
bool CoursPlaceNonFils(const TCours& c) {
  return c.StatutCours == Enseignement && c.Parente != CoursFils && EstPlace(c.Etat);
}
bool CoursPlace(const TCours& c) { return c.StatutCours == Enseignement && EstPlace(c.Etat); }
bool EnseignementNonFils(const TCours& c) {
  return c.StatutCours == Enseignement && c.Parente != CoursFils;
}

// A reference that is a record of its table (or 0 where 0 is allowed, and
// into a table not built yet, which has no default record to give).
bool ReferenceExiste(std::uint32_t TCours::*membre, std::string_view table, bool vide) {
  return ValeurExiste(Courant().*membre, table, vide);
}

// The weeks of a week kind in the current base.
TypeDomaineHebdomadaire SemainesDuGenre(std::uint8_t periode) {
  TypeDomaineHebdomadaire d;
  WinFrequence::DomaineDeSemaine(
      WinFrequence::ChoixFrequenceDeSemaine(periode) == 0 ? WinFrequence::SemaineAB : periode, d);
  return d;
}

// The weeks a placed course takes: those of its week kind in the periods
// its potential weeks meet.
TypeDomaineHebdomadaire DomaineAttendu(const TCours& c) {
  // For a week-A course, the A weeks of all the periods its potential weeks touch, closed or
  // holiday weeks not being considered here.
  return SemainesDuGenre(c.Periode) *
         WinPeriode::SemainesDesPeriodesRencontrees(c.DomainePotentiel, c.Calendrier);
}

// A child's weeks given its parent's state and weeks.
void AlignerFils(const TCours& pere) {
  // The current course is the child and pere a copy of its parent. The child's weeks are the
  // parent's that are also of its own week kind, and none when the parent is not placed.
  TCours& f = Courant();
  f.DomaineCours = EstPlace(pere.Etat) ? pere.DomaineCours * SemainesDuGenre(f.Periode)
                                       : TypeDomaineHebdomadaire{};
  Reecrit();
}

// Each child of the current parent takes its state (its weeks emptied when
// it is not placed).
void EtatAuxFils() {
  if (Courant().Parente != CoursPereDeFils) return;
  // A copy is needed: the walk brings each child into the buffer in which the parent stood.
  const TCours pere = Courant();
  ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [&pere] {
    Courant().Etat = pere.Etat;
    if (!EstPlace(pere.Etat)) Courant().DomaineCours = TypeDomaineHebdomadaire{};
    Reecrit();
    return false;
  });
}

// The current course unplaced: state 4 at the place of no place, no weeks;
// its children take state 4.
void Deplacer() {
  // Takes the course off the grid. It is written before EtatAuxFils, which copies the parent from
  // the buffer and hands its new state to the children.
  TCours& c = Courant();
  c.Etat = NonPlace;
  c.Place = PlacesParSemaine();
  c.DomaineCours = TypeDomaineHebdomadaire{};
  Reecrit();
  EtatAuxFils();
}

std::string DumpCours() { return DecrireCoursCourant({0}, {}, 0, false, false); }

// The duration of a child's parent (0 when it has none).
std::int32_t DureePere(const TCours& fils) {
  // A course that names itself, or a parent that no longer exists, gives 0, so that such a child
  // cannot be found to end within its parent.
  const std::uint32_t pere = fils.CoursPere;
  return pere != Unite().NumeroCourant() && ExisteCours(pere) ? Unite().Valeur(pere, &TCours::Duree)
                                                              : 0;
}

// A placed course ends within its day, a child within its parent.
bool FinitDansSaJournee() {
  const TCours& c = Courant();
  const bool fils = c.Parente == CoursFils;
  const std::int32_t a = PlaceCoursCourant();
  // A course off the grid has no day to overrun. A child goes on to the second test, since it must
  // fit in its parent even when the family is not placed.
  if (!fils && a == PlacesParSemaine()) return true;
  const std::int32_t f = WinPreference::DimensionsGrille(NetBase::BaseCourante,
                                                         c.StatutCours == ConseilDeClasse ? 1 : 0)
                             .PlacesParJour;
  // Without a usable day length there is nothing to compare, and the division below would be by
  // zero.
  if (f <= 0) return true;
  // The latest start that still fits in the day. With 20 places a day and place 38, the day ends
  // at 40: a length of 2 may start at 38 and passes, a length of 3 should have started at 37 and
  // fails. The 64-bit calculation keeps large values from overflowing.
  if ((static_cast<std::int64_t>(a / f) + 1) * f - c.Duree < a) return false;
  return !fils || DureePere(c) >= static_cast<std::int64_t>(c.Place) + c.Duree;
}

// A child shortened to end with its parent (left as it is when it starts
// beyond it); another course taken out of the grid.
void RamenerDansSaJournee() {
  const TCours c = Courant();
  if (c.Parente != CoursFils) {
    Deplacer();
    return;
  }
  // In a parent of 4 places, a child at 1 lasting 5 is cut to 3. Its place does not change.
  const std::int32_t l = DureePere(c);
  if (c.Place <= l && l < c.Place + c.Duree) ModifierDureeCoursCourant(l - c.Place);
}

// The end of the day: the check answers the state it leaves. A child that
// cannot be brought within its parent goes to its parent's first place, the
// parent failing and losing its customised distribution.
bool VerifierFinDeJournee(bool corriger, bool signaler) {
  // Tries the gentle correction first and tests again. If that is not enough, a course that is not
  // a child is deleted, while a child is kept and moved to the start of its parent, which is then
  // marked as failing. The answer is whether the child now fits.
  if (FinitDansSaJournee()) return true;
  const std::uint32_t numero = Unite().NumeroCourant();
  const bool fils = Courant().Parente == CoursFils;
  if (signaler)
    TUniteTable::Signaler((fils ? "Le cours fils finit au dela de son père "
                                : "Le cours finit au dela de la fin de la journée ") +
                          DumpCours());
  if (!corriger) return false;
  RamenerDansSaJournee();
  if (!Unite().AllerA(numero)) return false;
  if (FinitDansSaJournee()) return true;
  if (!fils) {
    if (signaler) TUniteTable::Signaler("Correction impossible pour le cours " + DumpCours());
    SupprimerCoursCourant(false);
    return false;
  }
  if (signaler)
    TUniteTable::Signaler("Correction impossible pour le cours " + DumpCours() +
                          " cours père mis en échec et dépersonnalisé.");
  Courant().Place = 0;
  Reecrit();
  // Read before moving: once the parent is current, Courant() no longer shows the child.
  const std::uint32_t pere = Courant().CoursPere;
  if (pere != numero && Unite().AllerA(pere)) {
    PlacerCoursCourant(EnEchec, Courant().EstExtrait, AnneeComplete, Courant().Periode,
                       PlacesParSemaine());
    WinRepar::DepersonnaliserCoursCourant(0);
  }
  return Unite().AllerA(numero) && FinitDansSaJournee();
}

// The order of the rules matters. The family links come first because most later rules ask whether
// the course is a child or a parent, the references come before the weeks, which are calculated
// from the calendar, and the potential weeks before the weeks of a placed course, which derive
// from them.
std::vector<TControleCours> ControlesCours() {
  using C = TCours;
  return {
      {"NumeroDeposePar incorrect pour le cours ", &Tous,
       [] {
         const std::uint32_t d = Courant().CoursDeposePar;
         return d == 0 || ExisteCours(d);
       },
       [] {
         Courant().CoursDeposePar = 0;
         Reecrit();
       }},
      {"NumeroLibelle incorrect pour le cours ", &Tous,
       [] { return ReferenceExiste(&C::LibelleCours, "LIBELLECOURS", true); },
       [] { ModifierLibelleCoursCoursCourant(UniteTable::NumeroParDefautDe("LIBELLECOURS")); }},
      {"Désynchronisation entre Parente / NumeroCoursPere et les relations cours; ", &Tous,
       [] {
         const TCours& c = Courant();
         // The table of parent-child links decides, and the two fields of the course are brought
         // in line with it.
         const auto [parente, pere] =
             WinRelationCours::ParenteSelonRelations(Unite().NumeroCourant());
         return c.Parente == parente && c.CoursPere == pere;
       },
       [] {
         const auto [parente, pere] =
             WinRelationCours::ParenteSelonRelations(Unite().NumeroCourant());
         Courant().Parente = parente;
         Courant().CoursPere = pere;
         Reecrit();
       },
       TIssue::EtatFinal, TEnsembleChamps{0, 32, 33}},
      {"Durée 0 pour le cours ", &EnseignementSeul, [] { return Courant().Duree != 0; }, nullptr},
      {"NumeroMatiere incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Matiere, "MATIERE", false); },
       [] { ModifierMatiereCoursCourant(UniteTable::NumeroParDefautDe("MATIERE")); }},
      {"NumeroDiscipline incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Discipline, "DISCIPLINE", false); },
       [] { ModifierDisciplineCoursCourant(UniteTable::NumeroParDefautDe("DISCIPLINE")); }},
      {"NumeroSite incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Site, "SITE", true); }, [] { ModifierSiteCoursCourant(0); }},
      {"NumeroPonderation incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Ponderation, "PONDERATION", false); },
       [] {
         ModifierPonderationCoursCourant(UniteTable::NumeroParDefautDe("PONDERATION"),
                                         TypeDomaineHebdomadaire{});
       }},
      {"NumeroAlternance incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Alternance, WinAlternance::NomTable, false); },
       [] { ModifierAlternanceCoursCourant(WinAlternance::NumeroAlternanceParDefaut()); }},
      {"NumeroModalite incorrect pour le cours ", &EnseignementSeul,
       [] { return ReferenceExiste(&C::Modalite, "MODALITE", false); },
       [] { ModifierModaliteCoursCourant(UniteTable::NumeroParDefautDe("MODALITE")); }},
      {"NumeroCalendrier incorrect pour le cours ", &EnseignementSeul,
       [] {
         // No calendar is accepted only while the base has none.
         const std::uint32_t cal = Courant().Calendrier;
         return cal == 0 ? WinCalendrier::NombreDeCalendriers() == 0
                         : WinCalendrier::ExisteCalendrier(cal);
       },
       [] { ModifierCalendrierCoursCourant(0); }},
      {"Etat cours fils différent de l'état de son père ", &EnseignementSeul,
       [] {
         const TCours& c = Courant();
         // A child without a real parent passes: there is no state to compare it with.
         return c.Parente != CoursFils || c.CoursPere == Unite().NumeroCourant() ||
                !ExisteCours(c.CoursPere) || Unite().Valeur(c.CoursPere, &TCours::Etat) == c.Etat;
       },
       [] {
         // The parent is copied into a local record, so the child stays the current course while
         // it takes the parent's state and weeks.
         TCours pere;
         if (!Unite().CopierArticle(Courant().CoursPere, &pere)) return;
         ModifierEtatCoursCourant(pere.Etat);
         AlignerFils(pere);
       }},
      {"Cours père sans fils (", &EnseignementSeul,
       [] {
         return Courant().Parente != CoursPereDeFils ||
                ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [] { return true; });
       },
       [] {
         // The course becomes simple, failing and off the grid, without weeks or distribution
         // mode. It is also put back in the current weeks and the extraction, so that the user can
         // find it. Even when corrected, it ends the checks with false.
         TCours& c = Courant();
         c.Parente = CoursSimple;
         c.Place = PlacesParSemaine();
         c.Etat = EnEchec;
         c.DomaineCours = TypeDomaineHebdomadaire{};
         c.DansDomaine = true;
         c.EstExtrait = true;
         c.ModeRepartition = 0;
         if (c.Periode != WinFrequence::SemaineAB) c.Periode = WinFrequence::SemaineQ;
         Reecrit();
       },
       TIssue::SansRepli},
      {"DomainePotentiel incorrect pour le cours ", &EnseignementSeul,
       [] {
         // The potential weeks must be a union of whole periods. Widening them to the periods they
         // touch leaves a correct set unchanged, so comparing before and after is enough.
         const TCours& c = Courant();
         return c.DomainePotentiel ==
                WinPeriode::SemainesDesPeriodesRencontrees(c.DomainePotentiel, c.Calendrier);
       },
       [] {
         const TCours c = Courant();
         const TypeDomaineHebdomadaire d =
             WinPeriode::SemainesDesPeriodesRencontrees(c.DomainePotentiel, c.Calendrier);
         ModifierDomainePotentielCoursCourant(d);
         if (c.Parente == CoursPereDeFils)
           ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [&d] {
             ModifierDomainePotentielCoursCourant(d);
             return false;
           });
       }},
      {"Place < NONPLACE pour le cours non placé ", &CoursNonPlaceNonFils,
       [] { return Courant().Place == PlacesParSemaine(); },
       [] {
         Courant().Place = PlacesParSemaine();
         Courant().DomaineCours = TypeDomaineHebdomadaire{};
         Reecrit();
         EtatAuxFils();
       }},
      {"DomaineCours non vide pour le cours non placé ", &CoursNonPlace,
       [] { return Courant().DomaineCours.Vide(); },
       [] {
         Courant().DomaineCours = TypeDomaineHebdomadaire{};
         Reecrit();
         EtatAuxFils();
       }},
      {"PeriodeQ pour le cours placé ", &CoursPlaceNonFils,
       [] {
         // A placed course must have its week decided. One without any worked week is let through,
         // as there is no week to give it.
         return Courant().Periode != WinFrequence::SemaineQ ||
                WinDomaine::NombreDeSemainesOuvrees(Courant().DomainePotentiel) == 0;
       },
       &Deplacer},
      {"DomaineCours vide pour le cours placé ", &CoursPlace,
       [] {
         return !Courant().DomaineCours.Vide() ||
                WinDomaine::NombreDeSemainesOuvrees(Courant().DomainePotentiel) == 0;
       },
       [] {
         // For a child the correction is made on its parent, so that the whole family leaves the
         // grid and not one of its members.
         if (Courant().Parente == CoursFils && !Unite().AllerA(Courant().CoursPere)) return;
         if (Courant().Periode != WinFrequence::SemaineAB)
           Courant().Periode = WinFrequence::SemaineQ;
         Deplacer();
       }},
      {"DomaineCours incorrect pour le cours placé ", &CoursPlace,
       [] { return Courant().DomaineCours == DomaineAttendu(Courant()); },
       [] {
         ModifierDomaineCoursCourant(DomaineAttendu(Courant()));
         if (Courant().Parente != CoursPereDeFils) return;
         const TCours pere = Courant();
         ParcourirCoursFilsParIndex(Unite().NumeroCourant(), [&pere] {
           AlignerFils(pere);
           return false;
         });
       }},
      {"Cours sans ressource ", &EnseignementSeul,
       [] {
         // Parents and children are not concerned, and without the service the rule passes, as
         // nothing can be known about the resources.
         return Courant().Parente != CoursSimple || !Services.AvecRessourceCoursCourant ||
                Services.AvecRessourceCoursCourant();
       },
       nullptr, TIssue::Signalee},
      {"", &EnseignementSeul, nullptr, nullptr, TIssue::Propre, {0}, false, &VerifierFinDeJournee},
      // Without the GEP services' group names nothing is taken from a teacher.
      {"Le cours à un seul professeur non fils n°%d a une précision de Groupe non issue des "
       "services GEP",
       &EnseignementNonFils,
       [] {
         if (!Services.NomGroupeServicesGEP || !Services.NomGroupeProfesseurUnique) return true;
         // A course that implements no GEP service keeps the name the
         // user gave its teacher.
         const std::optional<std::string> gep = Services.NomGroupeServicesGEP();
         if (!gep) return true;
         const std::string nom = Services.NomGroupeProfesseurUnique();
         return nom.empty() || nom == *gep;
       },
       [] { Services.EffacerNomGroupeProfesseurUnique(); },
       TIssue::Ordinaire,
       {0},
       true},
      {"Le cours de co-enseignement n°%d ne respecte pas les contraintes liées au "
       "co-enseignement ZEM",
       &EnseignementSeul,
       [] {
         return !Courant().CoEnseignement || EstCompatibleCoEnseignementCoursCourant(AnneeComplete);
       },
       [] { ModifierCoEnseignementCoursCourant(false); },
       TIssue::Ordinaire,
       {0},
       true},
      // Without the class councils every session is taken to have its council.
      {"Le conseil de classe n'existe pas pour le cours ", &ConseilSeul,
       [] {
         return !Services.AllerAuConseilDuCoursCourant || Services.AllerAuConseilDuCoursCourant();
       },
       nullptr},
      {"NumeroPresident incorrect pour le cours ", &ConseilSeul,
       [] { return ReferenceExiste(&C::PresidentConseil, "PRESIDENTCONSEIL", true); },
       [] { ModifierPresidentConseilCoursCourant(0); }},
  };
}

const std::vector<TControleCours>& Controles() {
  // The list is built once and reused for each course: the rules keep no data of their own and
  // read the current course when they run.
  static const std::vector<TControleCours> controles = ControlesCours();
  return controles;
}

// The protocol of a check whose message stands alone: told, corrected once,
// else deleted.
bool RegleSeule(const TControleCours& k, bool corriger, bool signaler) {
  // Unlike an EtatFinal rule, this answers false even when the correction succeeded, so the
  // remaining rules wait for another run. A course that cannot be corrected, or is still wrong
  // after it, is deleted.
  const std::uint32_t numero = Unite().NumeroCourant();
  const auto respectee = [&k] { return !k.Concerne(Courant()) || k.Respectee(); };
  if (respectee()) return true;
  if (signaler) TUniteTable::Signaler(Format(k.Message, static_cast<std::int64_t>(numero)));
  if (!corriger) return false;
  if (k.Corriger) {
    k.Corriger();
    if (!Unite().AllerA(numero)) return false;
    if (respectee()) return false;
  }
  if (signaler) TUniteTable::Signaler("Correction impossible pour le cours " + DumpCours());
  SupprimerCoursCourant(false);
  return false;
}

bool VerifierCours(bool corriger, bool signaler) {
  const std::uint32_t numero = Unite().NumeroCourant();
  for (const TControleCours& k : Controles()) {
    // A rule or its correction may have moved to a parent or a child, or deleted the course, so
    // the position is set again before each rule and the checks end if the course is gone.
    if (!Unite().AllerA(numero)) return false;
    if (!k.Concerne(Courant())) continue;
    switch (k.Issue) {
      case TIssue::Propre:
        if (!k.Verifier(corriger, signaler)) return false;
        break;
      case TIssue::Ordinaire:
        if (k.Seul) {
          if (!RegleSeule(k, corriger, signaler)) return false;
          break;
        }
        // A correction may take the course out of the check's reach (an
        // unplaced course no longer needs a placed course's weeks).
        if (!Unite().VerifierRegle(
                k.Message, k.Champs, [&k] { return !k.Concerne(Courant()) || k.Respectee(); },
                k.Corriger, corriger, signaler))
          return false;
        break;
      default: {
        if (k.Respectee()) break;
        // The dump is made before the correction, so that the message shows the values that were
        // wrong.
        const std::string dump = DecrireCoursCourant(k.Champs, {}, 0, false, false);
        if (signaler)
          TUniteTable::Signaler(k.Issue == TIssue::SansRepli ? k.Message + dump + ")"
                                                             : k.Message + dump);
        if (corriger && k.Corriger) {
          k.Corriger();
          Unite().AllerA(numero);
          if (k.Issue == TIssue::EtatFinal) {
            // Only an EtatFinal rule lets the checks go on after a successful correction; the
            // other two of this branch end them with false.
            if (k.Respectee()) break;
            if (signaler)
              TUniteTable::Signaler("Correction impossible pour le cours " +
                                    DecrireCoursCourant({0}, {}, 0, false, false));
          }
        }
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TypeDomaineHebdomadaire DomaineAttenduCoursCourant() { return DomaineAttendu(Courant()); }

// 0 when the table has no buffer or no current course, so it may be called at any time.
std::uint32_t PonderationDuCoursCourant() {
  return Unite().Tampon() && Unite().NumeroCourant() != 0 ? Unite().Tampon()->Ponderation : 0u;
}

namespace {

// The three services this module can fill by itself. The others stay unset until their own module
// gives them, and the code here tests them before calling.
TServices ServicesParDefaut() {
  TServices s;
  s.DureeAuProrata = &WinRelationAlternancePeriodeCalendrier::DureeAuProrataCoursCourant;
  s.NumeroEtablissementCourant = &WinEtablissement::NumeroEtablissementCourant;
  s.OrigineConstructionEtablissementPrincipal =
      &WinEtablissement::OrigineConstructionEtablissementPrincipal;
  return s;
}

}  // namespace

// Declares the hooks with the module expected to fill each one, then puts the module in its
// starting state. Services is replaced as a whole near the end, so a module that fills a hook must
// do it after this call or its function is lost.
void Initialiser() {
  Crochets::Declarer(
      "WinCours::Services", "zem_model", Services,
      {
          ZEM_CROCHET(TServices, NombreRessourcesDeGenreCoursCourant, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, RelationPartielle, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, RelationAvecValeursPropres, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, RelationHorsPeriodes, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, ProfesseursDisjoints, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, ClassesHorsGroupeUnique, "WinGroup"),
          ZEM_CROCHET_PROVISOIRE(TServices, CreerDisponibilitesCoursDOccupation),
          ZEM_CROCHET(TServices, VerifierGroupesProfesseursCoursCourant,
                      "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, SallesCoursCourant, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, AvecRessourceCoursCourant, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, NomGroupeProfesseurUnique, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, EffacerNomGroupeProfesseurUnique, "WinRelationCoursRessource"),
          ZEM_CROCHET(TServices, NomGroupeServicesGEP, "WinRelationCoursServiceGEP"),
          ZEM_CROCHET(TServices, AllerAuConseilDuCoursCourant, "WinConseilDeClasse"),
          ZEM_CROCHET(TServices, AjouterCoursCourantAuxSessions, "WinCoursGenantSession"),
          ZEM_CROCHET(TServices, SupprimerConseilDeClasseCourant, "WinConseilDeClasse"),
          ZEM_CROCHET_PAR_DEFAUT(TServices, DureeAuProrata),
          ZEM_CROCHET_PROVISOIRE(TServices, DistributionComplexe),
          ZEM_CROCHET_PROVISOIRE(TServices, DistributionServices),
          ZEM_CROCHET(TServices, PlacementCopieCoursFils, "WinCoursComplexe"),
          ZEM_CROCHET_PAR_DEFAUT(TServices, NumeroEtablissementCourant),
          ZEM_CROCHET_PAR_DEFAUT(TServices, OrigineConstructionEtablissementPrincipal),
          ZEM_CROCHET(TServices, CoEnseignementModaliteGEP, "WinModaliteGEP"),
          ZEM_CROCHET(TServices, ReinitialiserPrecisionsCoursCourant, "WinPreci"),
      },
      &ServicesParDefaut);
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  Services = ServicesParDefaut();
  ParcoursCoursFilsEnCours = false;
  // Groups noted for a deletion in the previous state refer to course numbers that no longer mean
  // anything after the reset.
  GroupesDesCoursSupprimes.clear();
  // What the periods and the calendars ask of the courses.
  WinPeriode::ServicesCours.DonnerAlternanceAuxCours = &DonnerAlternanceAuxCours;
  WinPeriode::ServicesCours.AppliquerAlternanceStandard = &AppliquerAlternanceStandard;
}

// Frees the table's stocks; the table itself is a static object and remains.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinCours
