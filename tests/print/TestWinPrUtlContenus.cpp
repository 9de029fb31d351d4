// What the blocks of a page write, as tables of cases: the resource written
// first by printed genre, one content for teachers over the whole course or
// one a teacher, the lists completed and cleaned by the printed genre, the
// standard alternation and the neutral weighting left out; in the actualised
// week, the runs of a block and their marks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/Times.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "print/PageBlocsDeTest.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "store/Xi.h"
#include "ui/grids/InfosBlocs.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
namespace R = WinRelationCoursRessource;
using blocs::P;

// The small school, the options of the contents put back at the end.
struct PageContenus : blocs::PageBlocs {
  // Runs even when a failed ASSERT leaves the test early, so the options are put back without each
  // test doing it at its end.
  ~PageContenus() {
    // The options are variables shared through the U namespace. One left true would change the
    // contents the next test builds.
    U::MasquerMatiere = U::MasquerPonderation = U::MasquerSite = U::MasquerLibelle =
        U::MasquerAlternance = U::SeulementRessourcePrincipale = U::MasquerProfesseurs =
            U::MasquerClasses = U::MasquerGroupes = U::MasquerSalles = U::AvecNomsDeGroupe =
                U::GroupesParParties = false;
    // The service set by a test is a lambda that captures the test's locals by reference. It must
    // be dropped before another test can call it.
    InfosBlocs::Services.RessourcesAssociees = nullptr;
  }
  // The course's block alone on day 1, its contents built for the printed
  // resource.
  void Contenus(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) const {
    // Set before collecting, because the printed genre and resource decide which courses of the
    // day are taken and how their contents are cleaned.
    U::GenreImprime = genre;
    U::RessourceImprimee = static_cast<std::int32_t>(ressource);
    // A failed ASSERT here ends this method only. The calling test goes on to its own comparison.
    ASSERT_TRUE(U::CollecterCoursDuJour(1));
    // The next calls take no group argument and work on the group left current here, the first
    // one. A test must therefore arrange for its course to be in the first group of the day.
    ASSERT_TRUE(Xi::AllerAuRang(U::TableGroupesCours, 0, 1));
    U::CreerBlocsJour();
    U::ConstruireBlocsDuGroupe();
    // The contents are built for the block left current, again the first. Ranks start at 1.
    ASSERT_TRUE(Xi::AllerAuRang(U::TableBlocsJour, 1, 1));
    U::CreerContenusBlocs();
    U::ConstruireContenuBloc(cours);
  }
};

// A content as the tests compare it: main genre and resource, shown, the
// other resources by genre.
struct Contenu {
  // Genres double as indexes: 0 teacher, 1 group, 2 class, 3 part, 4 room. V{{Martin}, {}, {}, {},
  // {s101}} thus reads as Martin among the teachers and s101 among the rooms.
  std::uint8_t genre;
  std::uint32_t principale;
  // False when the main resource is kept as the content's main one but is not to be written, for
  // instance the class whose own timetable is printed.
  bool affichee;
  std::vector<std::vector<std::uint32_t>> autres;
  bool operator==(const Contenu&) const = default;
};
std::vector<Contenu> Contenus() {
  std::vector<Contenu> r;
  // Ranks run from 1 to the number of records inclusive. The loop leaves the last content current,
  // so a test that reads another field afterwards must move to its rank again.
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableContenusBlocs); ++rang) {
    Xi::AllerAuRang(U::TableContenusBlocs, 1, rang);
    const U::TContenuBloc& c = *U::TableContenusBlocs;
    Contenu e{c.GenrePrincipal, c.RessourcePrincipale, c.AfficherPrincipale, {}};
    for (const TListeNumeros& l : c.Autres) {
      std::vector<std::uint32_t> v;
      // The lists are counted from 1 as well, hence i <= Nombre. The values are copied in list
      // order, so the comparison also checks the order.
      for (std::uint32_t i = 1; i <= l.Nombre; ++i) v.push_back(l.Valeur(i));
      e.autres.push_back(v);
    }
    r.push_back(e);
  }
  return r;
}
using V = std::vector<std::vector<std::uint32_t>>;

// Calls the choice directly on hand-made lists, without any course. The resource numbers are
// arbitrary and differ between the lists, so a wrong pick shows which list it came from.
TEST(WinPrUtlContenus, TheResourceWrittenFirstByPrintedGenre) {
  PageContenus p;
  struct Cas {
    const char* nom;
    std::uint8_t imprime;
    // One list a genre, indexed by the genre's number: {5, 4} at index 0 means teachers 5 and 4,
    // of whom 5 comes first and is expected.
    std::vector<std::uint32_t> ressources[5];
    bool trouvee;
    std::uint8_t genre;
    std::uint32_t ressource;
  };
  // Printing a teacher skips list 0 and tries group, class, part, then room; the other genres
  // start with the teachers. With {{}, {}, {}, {8}, {9}} a room gets part 8, and once the 8 is
  // gone it gets nothing, since a room is not offered as the main resource of a room's timetable.
  const Cas cas[] = {
      {"a class: its first teacher", U::GenreClasse, {{5, 4}, {6}, {7}, {8}, {9}}, true, 0, 5},
      {"a room: its first teacher", U::GenreSalle, {{5}, {}, {7}, {}, {9}}, true, 0, 5},
      {"a teacher: the group first", U::GenreProfesseur, {{5}, {6}, {7}, {8}, {9}}, true, 1, 6},
      {"a teacher: the class", U::GenreProfesseur, {{5}, {}, {7}, {8}, {9}}, true, 2, 7},
      {"a teacher: the part", U::GenreProfesseur, {{5}, {}, {}, {8}, {9}}, true, 3, 8},
      {"a teacher: the room", U::GenreProfesseur, {{5}, {}, {}, {}, {9}}, true, 4, 9},
      {"a class without teachers: the group", U::GenreClasse, {{}, {6}, {7}, {}, {9}}, true, 1, 6},
      {"a part without teachers: the room", U::GenrePartie, {{}, {}, {}, {}, {9}}, true, 4, 9},
      {"a room without teachers: never a room", U::GenreSalle, {{}, {}, {}, {}, {9}}, false, 0, 0},
      {"a room without teachers: the part", U::GenreSalle, {{}, {}, {}, {8}, {9}}, true, 3, 8},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    U::GenreImprime = c.imprime;
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    EXPECT_EQ(U::ChoisirRessourcePrincipale(c.ressources, genre, ressource), c.trouvee);
    // When nothing is found the genre and resource carry no meaning, so the zeros in that row are
    // not compared.
    if (!c.trouvee) continue;
    EXPECT_EQ(genre, c.genre);
    EXPECT_EQ(ressource, c.ressource);
  }
}

TEST(WinPrUtlContenus, TeachersOverTheWholeCourseShareOneContent) {
  PageContenus p;
  // P is the number of places in a day, so P + 8 is place 8 of day 1, the day the helper collects.
  // The course lasts two places.
  const std::uint32_t cours = p.Cours(p.Francais, 2, AB,
                                      {{U::GenreProfesseur, p.Dupont},
                                       {U::GenreProfesseur, p.Martin},
                                       {U::GenreClasse, p.c6A},
                                       {U::GenreSalle, p.s101}},
                                      P + 8);
  // Both teach French to the whole of 6A in s101: one content naming both.
  p.Contenus(cours, U::GenreClasse, p.c6A);
  EXPECT_EQ(Contenus(), (std::vector<Contenu>{
                            {U::GenreProfesseur, p.Dupont, true, V{{p.Martin}, {}, {}, {}, {p.s101}}}}));
  // Martin takes only the room: one content a teacher, each with his own.
  InfosBlocs::Services.RessourcesAssociees = [&](std::uint8_t code, std::uint32_t c, std::uint8_t genre,
                                                 std::uint32_t ressource,
                                                 const TypeDomaineHebdomadaire&) {
    // Stands in for the lookup of associated resources. The code says what is asked for: 0
    // teachers, 2 classes, 3 rooms, 4 subjects. The genre and resource say on whose behalf.
    InfosBlocs::TListesAssociees l;
    if (c != cours) return l;
    // Asked for a class or a room, both teachers come back. A teacher asking gets no teachers.
    if (code == 0 && genre != U::GenreProfesseur) l.Ressources[0] = {p.Dupont, p.Martin};
    // The one difference between the two teachers: Dupont gets 6A and Martin gets no class. The
    // expected contents both show just s101, because 6A is the printed class and is left out, so
    // the split rests on the associated lists and not on what ends up written.
    if (code == 2 && !(genre == U::GenreProfesseur && ressource == p.Martin))
      l.Ressources[U::GenreClasse] = {p.c6A};
    if (code == 3) l.Ressources[U::GenreSalle] = {p.s101};
    if (code == 4) l.Matieres = {p.Francais};
    return l;
  };
  p.Contenus(cours, U::GenreClasse, p.c6A);
  EXPECT_EQ(Contenus(), (std::vector<Contenu>{
                            {U::GenreProfesseur, p.Dupont, true, V{{}, {}, {}, {}, {p.s101}}},
                            {U::GenreProfesseur, p.Martin, true, V{{}, {}, {}, {}, {p.s101}}}}));
  // A teacher with a subject of his own in the course has his own content.
  InfosBlocs::Services.RessourcesAssociees = nullptr;
  // Makes Martin's link current, which the next call needs since it changes the current link and
  // takes no course or teacher.
  ASSERT_TRUE(R::AllerALaRelationDuCours(cours, U::GenreProfesseur, p.Martin));
  ASSERT_TRUE(R::ModifierMatiereRelationCourante(p.Maths));
  p.Contenus(cours, U::GenreClasse, p.c6A);
  // Guards the move to rank 2 below, which needs a second content to exist.
  ASSERT_EQ(Contenus().size(), 2u);
  // Dupont's content comes first, so Martin's is at rank 2. It should carry Maths from his link
  // while the course itself stays in French.
  Xi::AllerAuRang(U::TableContenusBlocs, 1, 2);
  EXPECT_EQ(U::TableContenusBlocs->RessourcePrincipale, p.Martin);
  EXPECT_EQ(U::TableContenusBlocs->Matiere, p.Maths);
}

// The options that cut a block's teachers: the teachers hidden leave the
// one content's main teacher unwritten and add none; a room's timetable
// with its main resource alone names the first teacher and nothing else.
TEST(WinPrUtlContenus, HiddenTeachersAndTheMainResourceAlone) {
  PageContenus p;
  const std::uint32_t cours = p.Cours(p.Francais, 2, AB,
                                      {{U::GenreProfesseur, p.Dupont},
                                       {U::GenreProfesseur, p.Martin},
                                       {U::GenreClasse, p.c6A},
                                       {U::GenreSalle, p.s101}},
                                      P + 8);
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ressource;
    bool masquerProfesseurs, seulementPrincipale;
    std::vector<Contenu> contenus;
  };
  // Hiding the teachers keeps Dupont as main resource with the shown flag false, and takes Martin
  // out of list 0. The room case with the main resource alone empties all five lists, yet Dupont
  // stays shown.
  const Cas cas[] = {
      {"a class, teachers shown", U::GenreClasse, p.c6A, false, false,
       {{U::GenreProfesseur, p.Dupont, true, V{{p.Martin}, {}, {}, {}, {p.s101}}}}},
      {"a class, teachers hidden", U::GenreClasse, p.c6A, true, false,
       {{U::GenreProfesseur, p.Dupont, false, V{{}, {}, {}, {}, {p.s101}}}}},
      {"a room, the main resource alone", U::GenreSalle, p.s101, false, true,
       {{U::GenreProfesseur, p.Dupont, true, V{{}, {}, {}, {}, {}}}}},
      {"a class is no room: the option leaves it whole", U::GenreClasse, p.c6A, false, true,
       {{U::GenreProfesseur, p.Dupont, true, V{{p.Martin}, {}, {}, {}, {p.s101}}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both options are set on each turn, so no case inherits the setting of the one before.
    U::MasquerProfesseurs = c.masquerProfesseurs;
    U::SeulementRessourcePrincipale = c.seulementPrincipale;
    p.Contenus(cours, c.genre, c.ressource);
    EXPECT_EQ(Contenus(), c.contenus);
    // The comparison above has walked the whole table, so the first content is made current again
    // before its subject is read.
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    EXPECT_EQ(U::TableContenusBlocs->Matiere, p.Francais) << "the subject of the teacher's link";
  }
}

TEST(WinPrUtlContenus, TheListsAreCompletedAndCleanedByThePrintedGenre) {
  PageContenus p;
  // No teacher is linked, so the main resource has to come from the classes, and G1 and s101 fill
  // the other lists.
  const std::uint32_t cours = p.Cours(
      p.Maths, 2, AB,
      {{U::GenreClasse, p.c6A}, {U::GenreClasse, p.c5B}, {U::GenrePartie, p.g1},
       {U::GenreSalle, p.s101}},
      P + 8);
  // The same class on the same day, four places later, this time with a teacher and another room.
  // 6A thus has two courses on day 1, which is why the loop narrows the printed places.
  const std::uint32_t prof = p.Cours(
      p.Maths, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A}, {U::GenreSalle, p.s102}},
      P + 12);
  struct Cas {
    const char* nom;
    std::uint32_t cours;
    std::uint8_t genre;
    std::uint32_t ressource;
    std::vector<Contenu> contenus;
  };
  // The same course gives different lists by genre. Printed for s101, the room disappears and 5B
  // appears; printed for 6A, 5B disappears and s101 appears. G1's own timetable gives the same
  // content as 6A's, with the class as the unwritten main resource.
  const Cas cas[] = {
      // The class itself first, not written; 5B emptied with the classes,
      // its half kept, its room added.
      {"6A without teachers", cours, U::GenreClasse, p.c6A,
       {{U::GenreClasse, p.c6A, false, V{{}, {}, {}, {p.g1}, {p.s101}}}}},
      {"the half G1 prints through its class", cours, U::GenrePartie, p.g1,
       {{U::GenreClasse, p.c6A, false, V{{}, {}, {}, {p.g1}, {p.s101}}}}},
      {"a room: the classes and the part", cours, U::GenreSalle, p.s101,
       {{U::GenreClasse, p.c6A, false, V{{}, {}, {p.c5B}, {p.g1}, {}}}}},
      {"a teacher: his class shown", prof, U::GenreProfesseur, p.Dupont,
       {{U::GenreClasse, p.c6A, true, V{{}, {}, {}, {}, {}}}}},
      {"6A with a teacher: the room of the teacher's", prof, U::GenreClasse, p.c6A,
       {{U::GenreProfesseur, p.Dupont, true, V{{}, {}, {}, {}, {p.s102}}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Chosen by course so that the printed window fits the one under test.
    const std::int32_t place = c.cours == cours ? P + 8 : P + 12;
    // For the course at P + 8 the window runs from 8 to 10, for the one at P + 12 from 12 to 14.
    // Since the helper takes the first group and block, without this the later course could find
    // the earlier one in its place.
    U::PremierePlace = place % P;
    U::FinPlaces = place % P + 2;
    p.Contenus(c.cours, c.genre, c.ressource);
    EXPECT_EQ(Contenus(), c.contenus);
  }
}

TEST(WinPrUtlContenus, TheStandardAlternationAndTheNeutralWeightingAreNotWritten) {
  PageContenus p;
  const std::uint32_t cours =
      p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A}}, P + 8);
  // A number of 0 would mean no such alternation, and would also pass for the 0 expected when
  // nothing is written, hence the check that follows.
  const std::uint32_t h = WinAlternance::NumeroAlternanceDeCle("WinAlternanceH");
  ASSERT_NE(h, 0u);
  // The new alternation becomes the current record, from which its number is read on the next
  // line.
  ASSERT_TRUE(WinAlternance::CreerAlternance("X", 1, 1, AnneeEntiere));
  const std::uint32_t x = WinAlternance::Unite().NumeroCourant();
  // Goes to the weighting if it exists and creates it otherwise. Either way it is left current, so
  // its number can be read just after.
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(1250) ||
              WinPonderation::CreerPonderation(1250, false));
  const std::uint32_t p1250 = WinPonderation::Unite().NumeroCourant();
  const std::uint32_t p1000 = WinPonderation::NumeroPonderationParDefaut();
  // Makes sure the default weighting really is the neutral 1000, on which the cases that expect 0
  // depend.
  ASSERT_EQ(WinPonderation::ValeurPonderation(p1000), 1000);
  // 60 is the value that could be mistaken for a full hour when durations are shown in minutes. As
  // thousandths it is not neutral, so it must still be written.
  ASSERT_TRUE(WinPonderation::AllerALaPonderationDeValeur(60) ||
              WinPonderation::CreerPonderation(60, false));
  const std::uint32_t p60 = WinPonderation::Unite().NumeroCourant();
  struct Cas {
    const char* nom;
    std::uint32_t alternance, ponderation;
    bool masquer, minutes;
    // The numbers the content should hold, 0 standing for nothing written.
    std::uint32_t alternanceEcrite, ponderationEcrite;
  };
  const Cas cas[] = {
      {"every week under H, weighting 1000 with decimal durations", h, p1000, false, false, 0, 0},
      // Weightings are thousandths however durations are shown.
      {"weighting 60 with durations in hours and minutes", h, p60, false, true, 0, p60},
      {"weighting 1000 with durations in hours and minutes", h, p1000, false, true, 0, 0},
      {"another alternation, weighting 1250", x, p1250, false, false, x, p1250},
      {"both hidden", x, p1250, true, false, 0, 0},
  };
  // Kept because the setting is global and is changed by each case.
  const bool minutes = Times::Reglages().SaisieEnMinutes;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Times::Reglages().SaisieEnMinutes = c.minutes;
    // The course must be current before its buffer is changed, and Modifier then stores the
    // buffer. The contents are rebuilt afterwards so that they read the new values.
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->Alternance = c.alternance;
    WinCours::Unite().Tampon()->Ponderation = c.ponderation;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    // One flag hides both, so the last case, with X and 1250, must give 0 twice.
    U::MasquerAlternance = U::MasquerPonderation = c.masquer;
    p.Contenus(cours, U::GenreClasse, p.c6A);
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    EXPECT_EQ(U::TableContenusBlocs->Alternance, c.alternanceEcrite);
    EXPECT_EQ(U::TableContenusBlocs->Ponderation, c.ponderationEcrite);
  }
  Times::Reglages().SaisieEnMinutes = minutes;
}

// A run of a block in the actualised week.
struct Troncon {
  std::int32_t debut, longueur;
  // The kind of run, not a resource genre: in the cases below 1 is an ordinary run, 4 a study hall
  // and 6 a teacher absent or a course cancelled on his colleague's timetable.
  std::uint8_t genre;
  std::string texte;
  std::uint32_t couleur;
  bool operator==(const Troncon&) const = default;
};
// Reads the blocks themselves rather than their contents, in rank order, so the expected runs must
// be listed in that order too.
std::vector<Troncon> Troncons() {
  std::vector<Troncon> r;
  for (std::uint32_t rang = 1; rang <= Xi::NombreArticles(U::TableBlocsJour); ++rang) {
    Xi::AllerAuRang(U::TableBlocsJour, 1, rang);
    const U::TBlocJour& b = *U::TableBlocsJour;
    r.push_back({b.Debut, b.Longueur, b.Genre, b.TexteMarque.str(), b.Couleur});
  }
  return r;
}

TEST(WinPrUtlContenus, TheActualisedWeekCutsABlockIntoMarkedRuns) {
  PageContenus p;
  // Maths and French get distinct colours, so the colour of a run tells which subject it was drawn
  // for.
  const std::uint32_t rouge = 0x0000FF;
  ASSERT_TRUE(WinMatiere::Unite().AllerA(p.Maths));
  WinMatiere::Unite().Tampon()->CouleurMatiere = static_cast<std::int32_t>(rouge);
  ASSERT_TRUE(Xi::Modifier(WinMatiere::Unite().Handle()));
  const std::uint32_t vert = 0x00FF00;
  ASSERT_TRUE(WinMatiere::Unite().AllerA(p.Francais));
  WinMatiere::Unite().Tampon()->CouleurMatiere = static_cast<std::int32_t>(vert);
  ASSERT_TRUE(Xi::Modifier(WinMatiere::Unite().Handle()));
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Dupont", "Lé"));
  const std::uint32_t le = WinProfesseur::Unite().NumeroCourant();
  const std::int32_t d = P + 8;
  // Four places, d to d + 3, so that an absence on the last two leaves an ordinary run of equal
  // length before it.
  const std::uint32_t cours = p.Cours(
      p.Maths, 4, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A}}, d);
  // The selected weeks are shared by the program, so the selection is kept and put back at the end
  // of the test.
  const TypeDomaineHebdomadaire affichees = WinDomaine::SemainesSelectionnees;
  // A single week, from 3 to 3, since the actualised week shows what happens in one given week.
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(3, 3);
  U::SemaineActualisee = true;
  // Dupont absent on the last two places, who replaces him each case says.
  std::int64_t remplacant = 0;
  std::uint32_t matiere = 0;
  // Captures the substitute and the subject by reference, so each case changes the answer by
  // assigning the two variables, without setting the service again.
  U::Services.AbsencesALaPlace = [&](std::uint32_t c, std::int32_t place) {
    U::TAbsencesALaPlace a;
    // Asked place by place: d and d + 1 have no absence, d + 2 and d + 3 have the same one. The
    // block is thus cut once, into {d, 2} and {d + 2, 2}, and equal neighbouring places stay in
    // one run.
    if (c == cours && place >= d + 2) {
      // The second value is either a teacher's number, a special value such as
      // RemplacementPermanence, or 0 when nobody replaces him.
      a.Absents = {{p.Dupont, remplacant}};
      a.MatiereRemplacement = matiere;
    }
    return a;
  };
  // Takes the same steps as the fixture's helper but stops before the contents, as the runs and
  // marks are already in the blocks. It uses EXPECT because ASSERT cannot be used in a lambda that
  // returns a value.
  const auto blocs = [&](std::uint8_t genre, std::uint32_t ressource) {
    U::GenreImprime = genre;
    U::RessourceImprimee = static_cast<std::int32_t>(ressource);
    EXPECT_TRUE(U::CollecterCoursDuJour(1));
    Xi::AllerAuRang(U::TableGroupesCours, 0, 1);
    U::CreerBlocsJour();
    U::ConstruireBlocsDuGroupe();
    return Troncons();
  };
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    std::uint32_t ressource;
    std::int64_t remplacant;
    std::uint32_t matiere;
    std::vector<Troncon> runs;
  };
  const std::uint32_t blanc = 0xFFFFFF;
  // The same absence reads differently by timetable. The absent teacher's run turns white, the
  // class keeps the course's red while nobody teaches another subject, and a replacement in French
  // turns the run green.
  const Cas cas[] = {
      {"his own timetable: absent", U::GenreProfesseur, p.Dupont, 0, 0,
       {{d, 2, 1, "", rouge}, {d + 2, 2, 6, "Absent", blanc}}},
      {"the class, nobody replaces him", U::GenreClasse, p.c6A, 0, 0,
       {{d, 2, 1, "", rouge}, {d + 2, 2, 2, "Hors établissement", rouge}}},
      {"the class, a study hall", U::GenreClasse, p.c6A, U::RemplacementPermanence, 0,
       {{d, 2, 1, "", rouge}, {d + 2, 2, 4, "Permanence", rouge}}},
      {"the class, Martin replaces him in French", U::GenreClasse, p.c6A, p.Martin, p.Francais,
       {{d, 2, 1, "", rouge}, {d + 2, 2, 5, "Remplacement", vert}}},
      // Dupont Lé has no link with the course, though his name and first
      // name begin Dupont Léa's: he has only the places he takes over.
      {"the substitute's timetable: the replacement", U::GenreProfesseur, le, le, p.Francais,
       {{d + 2, 2, 7, "Remplacement de Dupont", vert}}},
  };
  // Brings the course into the day of a substitute who is not linked to it. Other resources get an
  // empty list and find the course through their links.
  U::Services.CoursActualisesDuJour = [&](std::uint8_t genre, std::uint32_t ressource,
                                          std::int32_t) {
    return genre == U::GenreProfesseur && ressource == le ? std::vector<std::uint32_t>{cours}
                                                          : std::vector<std::uint32_t>{};
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Both must be assigned before the blocks are built, since the service reads them during the
    // building.
    remplacant = c.remplacant;
    matiere = c.matiere;
    EXPECT_EQ(blocs(c.genre, c.ressource), c.runs);
  }
  // Co-taught with Martin: the course goes on with him, or not at all.
  ASSERT_TRUE(R::CreerRelation(cours, p.Martin, U::GenreProfesseur, AnneeEntiere));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  // The flag is what makes Martin a co-teacher; his link alone is added just above. It is stored
  // with the course, so it also holds for the last check of the test.
  WinCours::Unite().Tampon()->CoEnseignement = true;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // No longer needed, as the class and Martin are both linked to the course.
  U::Services.CoursActualisesDuJour = nullptr;
  // With 0 as substitute the class now keeps one run of four places, where the same value gave an
  // outside run before the co-teaching. A cancellation or a study hall must be asked for
  // explicitly, and Martin's timetable then names the absent Dupont in brackets.
  const Cas coEnseignes[] = {
      {"co-taught, the class: cancelled, outside the school", U::GenreClasse, p.c6A,
       U::RemplacementAnnule, 0, {{d, 2, 1, "", rouge}, {d + 2, 2, 2, "Hors établissement", rouge}}},
      {"co-taught, the class: kept by the other teacher", U::GenreClasse, p.c6A, 0, 0,
       {{d, 4, 1, "", rouge}}},
      {"co-taught, the other teacher: cancelled", U::GenreProfesseur, p.Martin,
       U::RemplacementAnnule, 0, {{d, 2, 1, "", rouge}, {d + 2, 2, 6, "Annulé (Dupont)", blanc}}},
      {"co-taught, the other teacher: a study hall", U::GenreProfesseur, p.Martin,
       U::RemplacementPermanence, 0,
       {{d, 2, 1, "", rouge}, {d + 2, 2, 4, "Permanence (Dupont)", blanc}}},
  };
  for (const Cas& c : coEnseignes) {
    SCOPED_TRACE(c.nom);
    remplacant = c.remplacant;
    matiere = c.matiere;
    EXPECT_EQ(blocs(c.genre, c.ressource), c.runs);
  }
  // No absence: the block whole.
  U::Services.AbsencesALaPlace = nullptr;
  // Without the service nothing cuts the block, even though the actualised week is still on: one
  // run of four places in the colour of Maths.
  EXPECT_EQ(blocs(U::GenreProfesseur, p.Dupont), (std::vector<Troncon>{{d, 4, 1, "", rouge}}));
  WinDomaine::SemainesSelectionnees = affichees;
}


TEST(WinPrUtlContenus, AGroupWrittenAsItsPartsInAClassTimetable) {
  PageContenus p;
  // Makes G1 and G2 the parts of the group. The course below is linked to the group and to G1 but
  // not to G2, so G2 can be listed only by going through the group.
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(p.groupe, p.g1,
                                                                         U::GenrePartie));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(p.groupe, p.g2,
                                                                         U::GenrePartie));
  const std::uint32_t cours =
      p.Cours(p.Maths, 2, AB, {{U::GenreGroupe, p.groupe}, {U::GenrePartie, p.g1}}, P + 8);
  // Without the option first, to show that G1 is then listed through its own link alone.
  for (const bool parParties : {false, true}) {
    SCOPED_TRACE(parParties);
    U::GroupesParParties = parParties;
    p.Contenus(cours, U::GenreClasse, p.c6A);
    // Written as its parts, the group is not named and both halves are.
    const std::vector<std::uint32_t> parties =
        parParties ? std::vector<std::uint32_t>{p.g1, p.g2} : std::vector<std::uint32_t>{p.g1};
    // The group stays the main resource both times and just its shown flag changes. G1, reached
    // through its link and through the group, appears once.
    EXPECT_EQ(Contenus(), (std::vector<Contenu>{
                              {U::GenreGroupe, p.groupe, !parParties, V{{}, {}, {}, parties, {}}}}));
  }
}


TEST(WinPrUtlContenus, ARoomWritesTheGroupNameOfItsTeachersLink) {
  PageContenus p;
  const std::uint32_t cours = p.Cours(
      p.Maths, 2, AB,
      {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A}, {U::GenreSalle, p.s101}}, P + 8);
  // The group name belongs to the teacher's link, so that link must be current before its buffer
  // is changed and stored.
  ASSERT_TRUE(R::AllerALaRelationDuCours(cours, U::GenreProfesseur, p.Dupont));
  R::Unite().Tampon()->NomGroupe = "Gr A";
  ASSERT_TRUE(Xi::Modifier(R::Unite().Handle()));
  // The name is stored on the link in both turns, so the first one shows that it has no effect
  // while the option is off.
  for (const bool noms : {false, true}) {
    SCOPED_TRACE(noms);
    U::AvecNomsDeGroupe = noms;
    p.Contenus(cours, U::GenreSalle, p.s101);
    // The group name stands for the class.
    const std::vector<std::uint32_t> classes =
        noms ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{p.c6A};
    // The main teacher is the same either way; list 2, the classes, is what the option empties.
    // The printed room is not listed in either turn.
    EXPECT_EQ(Contenus(), (std::vector<Contenu>{
                              {U::GenreProfesseur, p.Dupont, true, V{{}, {}, classes, {}, {}}}}));
    // The text is not part of the compared content, so the record is made current again to read
    // it.
    ASSERT_TRUE(Xi::AllerAuRang(U::TableContenusBlocs, 1, 1));
    EXPECT_EQ(U::TableContenusBlocs->Texte.str(), noms ? "Gr A" : "");
  }
}

}  // namespace
}  // namespace zem::tests
