// Next year's forecast tables: the pieces of a service's weekly minutes,
// the file records of every layout, the father-son links and what the
// deletions, the deactivation and the alignments' removal leave, the
// checks with and without correction, the colour of a new alignment, a base
// saved and read back, and a base merged into itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinRelationCoursServicePrevisionnel.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "generateur/Generateur.h"
#include "model/BaseDeTest.h"
#include "model/EcoleDeTest.h"
#include "model/OutilsTables.h"
#include "model/ParametresDeTest.h"
#include "model/WinTranslation.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace SP = WinServicePrevisionnel;
namespace RSP = WinRelationServicesPrevisionnels;
namespace CP = WinCoursPrevisionnel;
namespace AP = WinAlignementPrevisionnel;
namespace AM = WinAlignementMatierePrevisionnel;
namespace RAM = WinRelationAlignementMatiere;

using Pieces = std::vector<std::pair<std::uint32_t, std::uint32_t>>;  // (length, number)

// Reading stops at the first piece whose count is 0, so the tables must be filled from the front
// without a gap: whatever follows an empty piece is not seen. When every place is in use, the
// fixed number of pieces ends the loop.
Pieces PiecesDe(const TCoursPrevisionnel& c) {
  Pieces p;
  for (std::size_t i = 0; i < NombrePiecesCoursPrevisionnel && c.TableNombreCours[i] != 0; ++i)
    p.emplace_back(c.TableDureeCours[i], c.TableNombreCours[i]);
  return p;
}

// The lengths times the counts of a row add up to its minutes: 330 is 2 x 60 + 120 + 90. A
// remainder under an hour is not a piece of its own but lengthens an hour, so 150 gives 60 and 90,
// and 479 ends with a piece of 119. The rows 479 and 480 stand on both sides of the change to
// three-hour pieces, 480 being 2 x 180 + 120.
TEST(DecompositionPrevisionnelle, MinutesBecomeHoursTwoHourAndThreeHourPieces) {
  const struct {
    std::uint32_t minutes;
    Pieces attendu;
  } cas[] = {
      {0, {}},
      {90, {{90, 1}}},
      {120, {{60, 2}}},
      {150, {{60, 1}, {90, 1}}},
      {240, {{60, 4}}},
      {270, {{60, 3}, {90, 1}}},
      {300, {{60, 3}, {120, 1}}},
      {330, {{60, 2}, {120, 1}, {90, 1}}},
      {450, {{60, 2}, {120, 2}, {90, 1}}},
      {479, {{60, 2}, {120, 2}, {119, 1}}},
      {480, {{180, 2}, {120, 1}}},
      {540, {{180, 3}}},
  };
  // A failing row prints its minutes and the loop goes on, so one run shows every wrong row.
  for (const auto& c : cas) {
    // A course set to zero for each row keeps the pieces of the row before out of the comparison.
    TCoursPrevisionnel cours{};
    CP::DecomposerDureeCoursPrevisionnel(c.minutes, cours, false);
    EXPECT_EQ(PiecesDe(cours), c.attendu) << c.minutes;
    // The row of 0 minutes has no piece to look at here; its check is the empty list above.
    for (std::size_t i = 0; i < c.attendu.size(); ++i) {
      EXPECT_EQ(cours.TablePeriodeCours[i], CP::ChaqueSemaine);
      // Kind 0 is that of the whole class; the split pieces tested further down have kind 1.
      EXPECT_EQ(cours.TableGenreDureeCours[i], 0u);
    }
  }
}

// A small school: class 2A, subjects maths and French, teachers Curie and
// Perrin.
class TablesPrevisionnelles : public ::testing::Test {
 protected:
  // Run before each test, and called once more by a test that needs a fresh school in the middle
  // of its body. A creation leaves its record current, so the number has to be read before the
  // next record of the same table is created.
  void SetUp() override {
    bases_.Nouvelle();
    ASSERT_TRUE(WinClasse::CreerClasse("2A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    // The second class gives the tests a service of another class to align with, and a class that
    // can be left without a formation or put on another level.
    ASSERT_TRUE(WinClasse::CreerClasse("2B"));
    classeB_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Curie", "Marie"));
    curie_ = WinProfesseur::Unite().NumeroCourant();
    ASSERT_TRUE(WinProfesseur::CreerProfesseur("Perrin", "Jean"));
    perrin_ = WinProfesseur::Unite().NumeroCourant();
  }

  // A lone father with its course.
  std::uint32_t Service(std::uint32_t classe, std::uint32_t matiere, std::uint32_t classeMinutes,
                        std::uint32_t dedoublees = 0, std::uint32_t professeur = 0) {
    // The record is built in the table's own buffer, which every later move in the table
    // overwrites. It is initialised first so that nothing of the record that was current before
    // gets into the new service.
    TServicePrevisionnel& s = *SP::Unite().Tampon();
    SP::InitialiserServicePrevisionnel(s);
    s.Classe = classe;
    s.Matiere = matiere;
    s.DureeClasse = classeMinutes;
    s.DureeDedoublee = dedoublees;
    s.Professeur = professeur;
    // Split minutes need two groups; a service of whole-class minutes has one.
    s.NombreDeGroupes = dedoublees ? 2 : 1;
    // The caller gets 0, which stands for no service, when the insertion is refused.
    if (!SP::InsererServicePrevisionnelCourant()) return 0;
    const std::uint32_t n = SP::Unite().NumeroCourant();
    SP::Unite().Tampon()->NumeroServicePere = n;
    SP::Unite().AllerA(n);
    // The second argument, 0, makes the course the service's own and not an alignment's. The
    // result is not checked because a service of no minutes is left without a course, which
    // several tests rely on to start from a service that has none.
    CP::CreerCoursPrevisionnelDuService(n, 0);
    return n;
  }

  // A son of a father: the father loses its course.
  std::uint32_t Fils(std::uint32_t pere, std::uint32_t minutes) {
    // A copy is needed: Service fills the same table buffer with the son before the father's class
    // and subject would have been read from it.
    const TServicePrevisionnel p = CopieArticle(SP::Unite(), pere);
    // The son starts like any other service, with a course of its own and no link. Creating the
    // relation is what turns it into a son: it clears its father flag and makes it name its
    // father.
    const std::uint32_t fils = Service(p.Classe, p.Matiere, minutes);
    EXPECT_TRUE(RSP::CreerRelationServicesPrevisionnels(pere, fils));
    // The current service is the last one worked on, so the father is made current again before
    // its buffer is changed.
    EXPECT_TRUE(SP::AllerAuServicePrevisionnel(pere));
    // The count is taken from the links and not added to, so it has to come after the new link: a
    // first son gives 1, a second one 2.
    SP::Unite().Tampon()->NombreDeFils = static_cast<std::int32_t>(RSP::NombreDeServicesFils(pere));
    Xi::Modifier(SP::Unite().Handle());
    // The comma drops the result of the deletion and the walk gets false, which lets it go on. For
    // a second son the father has no course left and the walk finds nothing.
    CP::ParcourirCoursPrevisionnelsDuService(
        pere, [] { return CP::SupprimerCoursPrevisionnelCourant(false), false; });
    return fils;
  }

  // Two services aligned: one alignment, one alignment subject each subject,
  // the course of the alignment instead of theirs.
  std::uint32_t Aligner(const std::vector<std::uint32_t>& services, std::uint32_t matiere) {
    // The order follows the references: the alignment first, then the subject that names it, then
    // the services that name the subject. A service has no direct reference to its alignment. Each
    // number is read while the record just created is still current.
    EXPECT_TRUE(AP::CreerAlignementPrevisionnel(matiere, AP::Palette[0]));
    const std::uint32_t alignement = AP::Unite().NumeroCourant();
    EXPECT_TRUE(AM::CreerAlignementMatierePrevisionnel(matiere, alignement));
    const std::uint32_t sujet = AM::Unite().NumeroCourant();
    for (const std::uint32_t s : services) {
      // A service's own course goes before the service joins, as the course is held by the
      // alignment from then on.
      CP::ParcourirCoursPrevisionnelsDuService(
          s, [] { return CP::SupprimerCoursPrevisionnelCourant(false), false; });
      EXPECT_TRUE(SP::AllerAuServicePrevisionnel(s));
      EXPECT_TRUE(SP::ModifierAlignementMatiereServicePrevisionnelCourant(sujet));
    }
    // The course is made once every service has joined, and from the first of them, so the list
    // must not be empty. The alignment's number is returned; a test that needs the subject reads
    // it from one of the services.
    EXPECT_TRUE(CP::CreerCoursPrevisionnelDuService(services.front(), alignement));
    return alignement;
  }

  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }

  // Members are destroyed in the reverse of this order, so the bases go before the folder that
  // holds their files.
  DossierTemporaire dossier_;
  BasesDeTest bases_;
  // These hold record numbers, 0 meaning none until SetUp has filled them.
  std::uint32_t classe_ = 0, classeB_ = 0, maths_ = 0, francais_ = 0, curie_ = 0, perrin_ = 0;
};

// The courses of a base whose services were just built: those that lack
// one get theirs, nothing else changes, and building again adds nothing.
TEST_F(TablesPrevisionnelles, BuildingTheCoursesGivesTheServicesWithoutOneTheirsAndKeepsTheOthers) {
  // Service gives a course to what it builds, so the cases that must start without one have it
  // taken away here.
  const auto sansCours = [](std::uint32_t s) {
    CP::ParcourirCoursPrevisionnelsDuService(
        s, [] { return CP::SupprimerCoursPrevisionnelCourant(false), false; });
  };
  const std::uint32_t seul = Service(classe_, maths_, 180, 60);
  sansCours(seul);
  // A course already there keeps the pieces it was given.
  const std::uint32_t garde = Service(classeB_, maths_, 120);
  // The course has to be current before its tables can be replaced below.
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(garde));
  TCoursPrevisionnel propres{};
  // One piece of 90 cannot come from the service's 120 minutes, which give two pieces of 60. A
  // course rebuilt by mistake would therefore be seen.
  propres.TableDureeCours[0] = 90;
  propres.TableNombreCours[0] = 1;
  propres.TablePeriodeCours[0] = CP::ChaqueSemaine;
  CP::ModifierTablesCoursPrevisionnelCourant(propres);
  const std::uint32_t vide = Service(classe_, francais_, 0);
  const std::uint32_t eteint = Service(classeB_, francais_, 60);
  sansCours(eteint);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(eteint));
  // The flag is written straight into the record. The function that switches a service off also
  // acts on sons, alignments and courses, which would blur what the building does by itself.
  SP::Unite().Tampon()->Desactive = true;
  ASSERT_TRUE(Xi::Modifier(SP::Unite().Handle()));
  const std::uint32_t pere = Service(classe_, francais_, 120);
  const std::uint32_t fils = Fils(pere, 60);
  // The father lost its course when it got its son, so after this neither has one, and only the
  // son may be given one.
  sansCours(fils);
  const std::uint32_t a = Service(classe_, maths_, 60), b = Service(classeB_, maths_, 60);
  const std::uint32_t alignement = Aligner({a, b}, maths_);
  // The two services lost their courses when they were aligned. With the alignment's gone too, the
  // building has to choose where the course goes: to the alignment, not to its services.
  CP::ParcourirCoursPrevisionnelsDeLAlignement(
      alignement, [] { return CP::SupprimerCoursPrevisionnelCourant(false), false; });

  // The expected pieces come from the program's own calculation. What is tested here is who
  // receives a course; the split into pieces has its own tests.
  const auto piecesDe = [](std::uint32_t classe, std::uint32_t dedouble) {
    TCoursPrevisionnel t{};
    CP::CalculerTablesCoursPrevisionnel(classe, 0, dedouble, t);
    return PiecesDe(t);
  };
  // A course is found by the pair of service and alignment, of which exactly one is not 0 in each
  // row.
  struct Cas {
    const char* quoi;
    std::uint32_t service, alignement;
    bool cours;
    Pieces pieces;
  } const cas[] = {
      {"a service without course", seul, 0, true, piecesDe(180, 60)},
      {"a service with its own course", garde, 0, true, Pieces{{90, 1}}},
      {"a service of no minutes", vide, 0, false, {}},
      {"a service switched off", eteint, 0, false, {}},
      {"a father", pere, 0, false, {}},
      {"its son", fils, 0, true, piecesDe(60, 0)},
      {"an aligned service", a, 0, false, {}},
      {"another aligned service", b, 0, false, {}},
      {"their alignment", 0, alignement, true, piecesDe(60, 0)},
  };
  // The second turn starts with every course in place and must find the same ones, with the same
  // pieces.
  for (int fois = 0; fois < 2; ++fois) {
    CP::ConstruireCours();
    std::uint32_t attendus = 0;
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.quoi) + (fois ? ", built again" : ""));
      // An assertion that stops the test is used because the buffer read below means nothing when
      // no course was found.
      ASSERT_EQ(CP::AllerAuCoursPrevisionnel(c.service, c.alignement), c.cours);
      if (!c.cours) continue;
      ++attendus;
      EXPECT_EQ(PiecesDe(*CP::Unite().Tampon()), c.pieces);
    }
    // The rows expect four courses: the lone service, the one with its own pieces, the son and the
    // alignment. The total catches a course added twice or given to something that is not in the
    // rows.
    EXPECT_EQ(CP::NombreDeCoursPrevisionnels(), attendus);
  }
}

TEST_F(TablesPrevisionnelles, SplitPiecesComeFirstAndCountTwiceInTheLoad) {
  // The 60 split minutes make the first piece, of kind 1, and the 120 of the class make two pieces
  // of kind 0. The split piece counts for both groups, so the load is 2 x 60 + 2 x 60 = 240.
  const std::uint32_t s = Service(classe_, maths_, 120, 60);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(s));
  const TCoursPrevisionnel c = *CP::Unite().Tampon();
  EXPECT_EQ(PiecesDe(c), (Pieces{{60, 1}, {60, 2}}));
  EXPECT_EQ(c.TableGenreDureeCours[0], 1u);
  EXPECT_EQ(c.TableGenreDureeCours[1], 0u);
  EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), 240u);
  // Three pieces of an hour every other week count an hour and a half.
  TTablePiecesCours periodes{};
  // The lengths are left as they were, so the first piece is still of 60 minutes: 3 x 60 every
  // other week is 180 / 2 = 90.
  periodes[0] = CP::UneSemaineSurDeux;
  // All kinds go back to 0, otherwise the first piece would still be split and count twice. The
  // counts below are 0 after the first, so the old second piece no longer adds anything.
  TTablePiecesCours genres{};
  TTablePiecesCours nombres{};
  nombres[0] = 3;
  ASSERT_TRUE(CP::ModifierTablePeriodeCoursCoursPrevisionnelCourant(periodes));
  ASSERT_TRUE(CP::ModifierTableGenreDureeCoursCoursPrevisionnelCourant(genres));
  ASSERT_TRUE(CP::ModifierTableNombreCoursCoursPrevisionnelCourant(nombres));
  EXPECT_EQ(CP::ChargeCoursPrevisionnelCourant(), 90u);
}

TEST_F(TablesPrevisionnelles, ACourseBelongsToAServiceOrToAnAlignmentNeverBoth) {
  // With no minutes the service is built without a course, which leaves room for the one created
  // below.
  const std::uint32_t s = Service(classe_, maths_, 0);
  ASSERT_TRUE(AP::CreerAlignementPrevisionnel(maths_, AP::SansCouleur));
  const std::uint32_t a = AP::Unite().NumeroCourant();
  // The three refusals are for a service and an alignment together, for neither of them, and for a
  // service number that does not exist.
  EXPECT_FALSE(CP::CreerCoursPrevisionnel(0, s, a));
  EXPECT_FALSE(CP::CreerCoursPrevisionnel(0, 0, 0));
  EXPECT_FALSE(CP::CreerCoursPrevisionnel(0, 999, 0));
  EXPECT_TRUE(CP::CreerCoursPrevisionnel(0, s, 0));
  EXPECT_FALSE(CP::CreerCoursPrevisionnel(0, s, 0));  // one course a service
  // The service's course does not stand in the way of the alignment's: the limit of one course
  // holds for each owner.
  EXPECT_TRUE(CP::CreerCoursPrevisionnel(0, 0, a));
}

TEST_F(TablesPrevisionnelles, TwoCoursesDifferingInTheirLastPieceAreNotTheSame) {
  // Same minutes, other class: the comparison is about the pieces, not about who has them.
  const std::uint32_t a = Service(classe_, maths_, 120);
  const std::uint32_t b = Service(classeB_, maths_, 120);
  EXPECT_TRUE(CP::MemesTablesCoursPrevisionnels(a, b));
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnelDuService(b));
  // A copy of the table is changed and handed back whole. Index 11 is the last of the twelve
  // places and its count stays 0, so no load or list of pieces would show the change. The
  // comparison has to go through the whole tables and not stop at the first empty piece.
  TTablePiecesCours durees = CP::Unite().Tampon()->TableDureeCours;
  durees[11] = 30;
  ASSERT_TRUE(CP::ModifierTableDureeCoursCoursPrevisionnelCourant(durees));
  EXPECT_FALSE(CP::MemesTablesCoursPrevisionnels(a, b));
  // A service without a course has empty tables.
  const std::uint32_t vide = Service(classeB_, francais_, 0);
  EXPECT_FALSE(CP::MemesTablesCoursPrevisionnels(a, vide));
}

TEST_F(TablesPrevisionnelles, TheFileRecordsOfEachLayoutGiveTheirValues) {
  const TypeVersion courante = V(12, 0, 9, 2);
  // The record is laid out byte by byte: the teacher at 16, the class at 28, the subject at 32,
  // the class, split and reduced minutes at 44, 48 and 52, the election modality at 60. Teacher,
  // class and subject are held by identity, and the reading turns them into record numbers.
  OctetsArticle f(64);
  f.Entier(0, 7)
      .Octet(4, 1)
      .Octet(5, 0)
      .Entier(8, 0)
      .Entier(16, WinProfesseur::IdentProfesseur(curie_))
      .Entier(20, 2)
      .Entier(28, WinClasse::IdentClasse(classe_))
      .Entier(32, WinMatiere::IdentMatiere(maths_))
      .Entier(40, 28)
      .Entier(44, 120)
      .Entier(48, 30)
      .Entier(52, 45)
      .Octet(60, 2);
  TServicePrevisionnel s{};
  ASSERT_TRUE(SP::Unite().Lire(SP::Unite().DispositionDe(courante), f.data(), &s, 0, 0));
  EXPECT_EQ(s.Professeur, curie_);
  EXPECT_EQ(s.DureeReduite, 45u);
  EXPECT_EQ(s.NumeroServicePere, 0u);
  // Writing the record back and comparing all 64 bytes also covers the fields that are not looked
  // at one by one above.
  std::vector<std::uint8_t> ecrit(64, 0);
  ASSERT_TRUE(SP::Unite().Ecrire(&s, ecrit.data(), 0, 1));
  EXPECT_EQ(ecrit, f.Octets());
  // Before version 12: the total minutes, of which the split ones.
  const TDisposition& avant12 = SP::Unite().DispositionDe(V(11, 0, 5, 0));
  // This layout is four bytes shorter, having no reduced minutes. What follows them moves up, so
  // the election modality is at 56 here and not at 60.
  ASSERT_EQ(avant12.Taille, 60u);
  // The class minutes are what remains of the total once the split ones are taken off: 120 - 30 =
  // 90. With 150 split out of 120 the result stops at 0, where an unsigned subtraction would wrap
  // round to a huge number.
  const struct {
    std::uint32_t total, dedoublees, classe;
  } cas[] = {{120, 150, 0}, {120, 30, 90}, {120, 120, 0}};
  for (const auto& c : cas) {
    OctetsArticle g(60);
    g.Entier(0, 8)
        .Octet(4, 1)
        .Entier(28, WinClasse::IdentClasse(classe_))
        .Entier(32, WinMatiere::IdentMatiere(maths_))
        .Entier(44, c.total)
        .Entier(48, c.dedoublees)
        .Octet(56, 3);
    // The same structure is read into again and still holds the 45 reduced minutes of the first
    // record, so the 0 expected below shows that the reading sets the field the old layout lacks.
    ASSERT_TRUE(SP::Unite().Lire(avant12, g.data(), &s, 0, 0));
    EXPECT_EQ(s.DureeClasse, c.classe) << c.total << " " << c.dedoublees;
    EXPECT_EQ(s.DureeDedoublee, c.dedoublees);
    EXPECT_EQ(s.DureeReduite, 0u);
    EXPECT_EQ(s.ModaliteDElection, 3);
  }
  // A class or subject that is no record, or a teacher given that is none,
  // refuses the record.
  for (const std::size_t position : {16u, 28u, 32u}) {
    // Each turn starts from the good record, so a refusal can come from that one wrong reference
    // alone.
    OctetsArticle faux = f;
    faux.Entier(position, 999);
    EXPECT_FALSE(SP::Unite().Lire(SP::Unite().DispositionDe(courante), faux.data(), &s, 0, 0))
        << position;
  }
  // A course before version 12 has no split pieces.
  OctetsArticle c(208);
  // Four tables of twelve 4-byte values start at 16, 64, 112 and 160, which makes 208 bytes. The
  // last table holds the kinds.
  c.Entier(0, 3).Entier(8, 7).Entier(16, 60).Entier(64, 2).Entier(112, 2).Entier(160, 1);
  const std::uint32_t service = Service(classe_, maths_, 0);
  // The value put at 8 above is replaced by the identity of a service that exists, since the
  // course has to find its owner when it is read.
  c.Entier(8, SP::IdentServicePrevisionnel(service));
  TCoursPrevisionnel cours{};
  ASSERT_TRUE(CP::Unite().Lire(CP::Unite().DispositionDe(courante), c.data(), &cours, 0, 0));
  EXPECT_EQ(cours.TableGenreDureeCours[0], 1u);
  std::vector<std::uint8_t> ecritCours(208, 0);
  ASSERT_TRUE(CP::Unite().Ecrire(&cours, ecritCours.data(), 0, 1));
  EXPECT_EQ(ecritCours, c.Octets());
  const TDisposition& coursAvant12 = CP::Unite().DispositionDe(V(11, 0, 0, 0));
  ASSERT_EQ(coursAvant12.Taille, 160u);
  // The same bytes are read with the shorter layout, which ends at 160, just before the kinds. The
  // 1 that stands there must not be read, nor the 1 left in the structure by the reading before:
  // the kind comes out as 0.
  ASSERT_TRUE(CP::Unite().Lire(coursAvant12, c.data(), &cours, 0, 0));
  EXPECT_EQ(cours.TableGenreDureeCours[0], 0u);
  EXPECT_EQ(cours.TableNombreCours[0], 2u);
  // The links to courses keep two zero bytes after their flags.
  OctetsArticle lien(16);
  lien.Entier(0, 4).Entier(8, SP::IdentServicePrevisionnel(service)).Octet(12, 1).Octet(13, 0);
  EXPECT_EQ(UniteTable::Trouver("RELATIONCOURSSERVICEPREVISIONNEL")->DispositionDe(courante).Taille,
            16u);
}

TEST_F(TablesPrevisionnelles, DeletingTheOnlySonGivesTheFatherItsCourseBack) {
  // The service has split minutes only, hence two groups, so that the return to a single group can
  // be seen when the son is deleted.
  const std::uint32_t pere = Service(classe_, maths_, 0, 60);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  SP::Unite().Tampon()->NombreDeGroupes = 2;
  Xi::Modifier(SP::Unite().Handle());
  const std::uint32_t fils = Fils(pere, 60);
  EXPECT_FALSE(CP::AllerAuCoursPrevisionnel(pere, 0));
  TServicePrevisionnel f = CopieArticle(SP::Unite(), fils);
  // Fils only created the link; these two values show that the link itself made the service a son.
  EXPECT_FALSE(f.EstPere);
  EXPECT_EQ(f.NumeroServicePere, pere);
  ASSERT_TRUE(SP::SupprimerServicePrevisionnel(fils, false));
  const TServicePrevisionnel p = CopieArticle(SP::Unite(), pere);
  // Without sons the father is a lone service again: its count of sons is brought up to date, and
  // it needs the course it had lost to its son.
  EXPECT_EQ(p.NombreDeFils, 0);
  EXPECT_EQ(p.NombreDeGroupes, 1);
  EXPECT_EQ(RSP::NombreDeRelationsServicesPrevisionnels(), 0u);
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(pere, 0));
  EXPECT_FALSE(CP::AllerAuCoursPrevisionnel(fils, 0));
}

TEST_F(TablesPrevisionnelles, DeletingAFatherTakesItsSonsTheirCoursesAndItsAlignment) {
  const std::uint32_t pere = Service(classe_, maths_, 120);
  const std::uint32_t f1 = Fils(pere, 60), f2 = Fils(pere, 60);
  const std::uint32_t autre = Service(classeB_, maths_, 60);
  // Only one of the two sons is aligned, with a service outside the family. This shows that the
  // deletion goes down to the sons' alignments and yet spares the services of other fathers.
  Aligner({f1, autre}, maths_);
  ASSERT_TRUE(SP::SupprimerServicePrevisionnel(pere, false));
  for (const std::uint32_t s : {pere, f1, f2}) EXPECT_FALSE(SP::ExisteServicePrevisionnel(s)) << s;
  EXPECT_TRUE(SP::ExisteServicePrevisionnel(autre));
  EXPECT_EQ(RSP::NombreDeRelationsServicesPrevisionnels(), 0u);
  // The other service of the alignment is alone in it; its course is left.
  EXPECT_EQ(CP::NombreDeCoursPrevisionnels(), 1u);
  // The one course left is that of the service outside; those of the sons went with them.
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuService(autre));
}

TEST_F(TablesPrevisionnelles, SwitchingAFatherOffSwitchesItsSonsAndRemovesItsAlignment) {
  const std::uint32_t pere = Service(classe_, maths_, 120);
  const std::uint32_t fils = Fils(pere, 60);
  const std::uint32_t seul = Service(classe_, francais_, 90);
  const std::uint32_t autre = Service(classeB_, francais_, 90);
  Aligner({seul, autre}, francais_);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  // The change is made through the function and not in the buffer, because the function is what
  // passes the state on to the sons.
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  EXPECT_TRUE(CopieArticle(SP::Unite(), fils).Desactive);
  // The current service is still the father, or whatever the copy moved to, so the aligned service
  // is made current before it is switched off.
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(seul));
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  // Its alignment is gone; the other service keeps the course as its own.
  EXPECT_EQ(AP::NombreDAlignementsPrevisionnels(), 0u);
  EXPECT_EQ(AM::NombreDAlignementsMatierePrevisionnels(), 0u);
  EXPECT_EQ(CopieArticle(SP::Unite(), autre).AlignementMatierePrevisionnel, 0u);
  // The service that left has a course of its own too, although it is switched off.
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(seul, 0));
  // Switched on again, a lone father without its course gets one.
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(autre));
  // Off and on again in a row: what counts is that the service ends with its course, whatever
  // became of it in between.
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
  ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(false));
  EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(autre, 0));
}

// A son deleted or switched off leaves its alignment as the forecast
// screens take a service out: an alignment of two is dissolved, the other
// service given back a course of its own.
TEST_F(TablesPrevisionnelles, ASonLeavingAnAlignmentOfTwoDissolvesIt) {
  for (const bool supprimer : {true, false}) {
    SCOPED_TRACE(supprimer ? "deleted" : "switched off");
    // The second turn needs an untouched school. Setting it up again also renews the numbers kept
    // in the fixture, so those of the first turn must not be used after this.
    SetUp();
    const std::uint32_t pere = Service(classe_, maths_, 120);
    const std::uint32_t fils = Fils(pere, 60);
    // A second son keeps the father a father when the first one leaves, so the case of the only
    // son, tested above, does not mix in.
    Fils(pere, 60);
    const std::uint32_t autre = Service(classeB_, maths_, 60);
    Aligner({fils, autre}, maths_);
    if (supprimer) {
      ASSERT_TRUE(SP::SupprimerServicePrevisionnel(fils, false));
    } else {
      ASSERT_TRUE(SP::AllerAuServicePrevisionnel(fils));
      ASSERT_TRUE(SP::ModifierDesactiveServicePrevisionnelCourant(true));
    }
    // Both ways of leaving must end alike: no alignment, no subject, and no reference to them in
    // the service that stays.
    EXPECT_EQ(AP::NombreDAlignementsPrevisionnels(), 0u);
    EXPECT_EQ(AM::NombreDAlignementsMatierePrevisionnels(), 0u);
    EXPECT_EQ(CopieArticle(SP::Unite(), autre).AlignementMatierePrevisionnel, 0u);
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(autre, 0));
    EXPECT_TRUE(TablesIncorrectes().empty());
  }
}

// An alignment's course is of its services' level, of none when their
// classes are of two levels.
TEST_F(TablesPrevisionnelles, AnAlignmentsCourseIsOfTheLevelItsServicesShare) {
  std::vector<std::uint32_t> niveaux;
  // The walk goes on while its function returns false, and stops as soon as two levels are noted.
  // The comma is there because push_back returns nothing.
  WinNiveau::Unite().Parcourir(0, [&] { return niveaux.push_back(WinNiveau::Unite().NumeroCourant()), niveaux.size() == 2; });
  ASSERT_EQ(niveaux.size(), 2u);
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classe_, niveaux[0], false));
  ASSERT_TRUE(WinClasse::ModifierNiveauClasse(classeB_, niveaux[1], false));
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  const std::uint32_t alignement = Aligner({a, b}, maths_);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(0, alignement));
  // Level 0 stands for none, as the two classes were put on different levels just above.
  EXPECT_EQ(CP::Unite().Tampon()->Niveau, 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
  // Both services are of the same class, so they share its level. Their minutes differ, which has
  // no bearing on it.
  const std::uint32_t c = Service(classe_, francais_, 60);
  const std::uint32_t d = Service(classe_, francais_, 90);
  const std::uint32_t memeNiveau = Aligner({c, d}, francais_);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(0, memeNiveau));
  EXPECT_EQ(CP::Unite().Tampon()->Niveau, niveaux[0]);
}

TEST_F(TablesPrevisionnelles, AServiceWithoutAlignmentSubjectIsNotAligned) {
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  const std::uint32_t c = Service(classeB_, francais_, 60);
  // The variable starts as true so that the false expected below proves the function sets it even
  // when its answer is that the service is not aligned.
  bool seul = true;
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(c));
  EXPECT_FALSE(SP::EstAligneServicePrevisionnelCourant(seul));
  EXPECT_FALSE(seul);
  Aligner({a, b}, maths_);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(a));
  EXPECT_TRUE(SP::EstAligneServicePrevisionnelCourant(seul));
  // The answer says whether the service is aligned, the variable whether it is alone in its
  // alignment. With two services in it, it is not.
  EXPECT_FALSE(seul);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(c));
  EXPECT_FALSE(SP::EstAligneServicePrevisionnelCourant(seul));
}

TEST_F(TablesPrevisionnelles, DeletingAnAlignmentSubjectFreesItsServicesAndTeachers) {
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  Aligner({a, b}, maths_);
  // The number is read before the deletion, which sets the reference in the services to 0.
  const std::uint32_t sujet = CopieArticle(SP::Unite(), a).AlignementMatierePrevisionnel;
  ASSERT_TRUE(RAM::CreerRelationAlignementMatiere(curie_, sujet));
  // A teacher is linked to an alignment subject once; a second link of the same pair is refused.
  EXPECT_FALSE(RAM::CreerRelationAlignementMatiere(curie_, sujet));
  // The default teacher and, below, the default subject stand for none chosen, and neither can be
  // part of an alignment.
  EXPECT_FALSE(
      RAM::CreerRelationAlignementMatiere(WinProfesseur::NumeroProfesseurParDefaut(), sujet));
  EXPECT_FALSE(AM::CreerAlignementMatierePrevisionnel(WinMatiere::NumeroMatiereParDefaut(),
                                                      AP::Unite().NumeroCourant()));
  ASSERT_TRUE(AM::SupprimerAlignementMatierePrevisionnel(sujet, false));
  // The services stay and only lose their reference, while the link of the teacher goes with the
  // subject.
  EXPECT_EQ(CopieArticle(SP::Unite(), a).AlignementMatierePrevisionnel, 0u);
  EXPECT_EQ(CopieArticle(SP::Unite(), b).AlignementMatierePrevisionnel, 0u);
  EXPECT_EQ(RAM::NombreDeRelationsAlignementMatiere(), 0u);
}

TEST_F(TablesPrevisionnelles, DissolvingKeepsTheTeachersOnAlignmentsOfTheirOwn) {
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  const std::uint32_t alignement = Aligner({a, b}, maths_);
  const std::uint32_t sujet = CopieArticle(SP::Unite(), a).AlignementMatierePrevisionnel;
  ASSERT_TRUE(RAM::CreerRelationAlignementMatiere(curie_, sujet));
  ASSERT_TRUE(AP::DissoudreAlignementPrevisionnel(alignement));
  EXPECT_FALSE(AP::ExisteAlignementPrevisionnel(alignement));
  // Each service is alone in an alignment of its own, with the teacher.
  EXPECT_EQ(AP::NombreDAlignementsPrevisionnels(), 2u);
  // The single link of the teacher has become two, one for each of the new alignments.
  EXPECT_EQ(RAM::NombreDeRelationsAlignementMatiere(), 2u);
  for (const std::uint32_t s : {a, b}) {
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(s));
    // The course is looked for from the current service, which covers one held by its alignment.
    // Looking for it by service number alone, as is done further down, is for services with no
    // alignment.
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuServiceCourant()) << s;
    EXPECT_NE(SP::AlignementMatierePrevisionnelServicePrevisionnelCourant(), 0u);
  }
  EXPECT_TRUE(TablesIncorrectes().empty());
  // Without a teacher, the services are left each with its own course.
  const std::uint32_t c = Service(classe_, francais_, 90);
  const std::uint32_t d = Service(classeB_, francais_, 90);
  const std::uint32_t autre = Aligner({c, d}, francais_);
  ASSERT_TRUE(AP::DissoudreAlignementPrevisionnel(autre));
  for (const std::uint32_t s : {c, d}) {
    // The difference is the teacher: with none to keep, no new alignment is made, the reference
    // goes back to 0 and the course belongs to the service itself.
    EXPECT_EQ(CopieArticle(SP::Unite(), s).AlignementMatierePrevisionnel, 0u);
    EXPECT_TRUE(CP::AllerAuCoursPrevisionnel(s, 0)) << s;
  }
}

TEST_F(TablesPrevisionnelles, TheChecksReportAndMend) {
  const std::uint32_t pere = Service(classe_, maths_, 120);
  Fils(pere, 60);
  Fils(pere, 60);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  // The father has two links but says three sons, which is the fault the check must find.
  SP::Unite().Tampon()->NombreDeFils = 3;
  Xi::Modifier(SP::Unite().Handle());
  {
    // The block limits the scripted answers to this one check, whose message needs an answer. The
    // later checks run without messages.
    ReponsesScriptees reponses;
    reponses.Repondre(1);
    ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
    // The first argument asks for correction, the second for messages. Here the fault is reported
    // and the result is false, but the record is left as it is.
    EXPECT_FALSE(SP::VerifierServicePrevisionnelCourant(false, true));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    // Searching from position 0 and finding at 0 means the text starts with these words; the end
    // of it varies with the service.
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte.rfind(
                  "Nombre de fils incohérent pour le servicePrevisionnel ", 0),
              0u);
  }
  EXPECT_EQ(CopieArticle(SP::Unite(), pere).NombreDeFils, 3);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(pere));
  EXPECT_TRUE(SP::VerifierServicePrevisionnelCourant(true, false));
  // The count is corrected from the links, which are taken as right: two sons, so 2.
  EXPECT_EQ(CopieArticle(SP::Unite(), pere).NombreDeFils, 2);
  // A course's piece of no whole number of places is rounded down to them,
  // and to one place at least.
  const std::int32_t parHeure = WinPreference::DimensionsGrille(0).PlacesParHeure;
  // The number of places divides 60 on the next line, so it must not be 0.
  ASSERT_GT(parHeure, 0);
  const std::uint32_t place = 60u / static_cast<std::uint32_t>(parHeure);
  const std::uint32_t s = Service(classeB_, francais_, 120);
  ASSERT_TRUE(CP::AllerAuCoursPrevisionnel(s, 0));
  TTablePiecesCours durees = CP::Unite().Tampon()->TableDureeCours;
  // The length is made to fall between two places. With four places an hour, a place is 15 minutes
  // and the length 15 + 7 = 22, which is rounded down to 15.
  durees[0] = place + place / 2 + (place == 1 ? 1 : 0);
  ASSERT_TRUE(CP::ModifierTableDureeCoursCoursPrevisionnelCourant(durees));
  // The check without correction leaves the course current and unchanged, so the one with
  // correction can follow at once on the same fault.
  EXPECT_FALSE(CP::VerifierCoursPrevisionnelCourant(false, false));
  EXPECT_TRUE(CP::VerifierCoursPrevisionnelCourant(true, false));
  EXPECT_EQ(CP::Unite().Tampon()->TableDureeCours[0] % place, 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(TablesPrevisionnelles, ANewAlignmentTakesTheLeastUsedColourOfItsLevel) {
  // With no alignment in the base, no colour is in use and the first of the palette is taken.
  EXPECT_EQ(AP::ChoisirCouleurAlignementPrevisionnel(1), AP::Palette[0]);
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  const std::uint32_t alignement = Aligner({a, b}, maths_);
  ASSERT_TRUE(AP::AllerAuAlignementPrevisionnel(alignement));
  // The level is that of the alignment's first service, so the alignment has to be current when it
  // is asked for.
  const std::uint32_t niveau = AP::NiveauPremierServiceAlignementPrevisionnelCourant();
  // Aligner uses the first colour, so on this level the second is the least used. On the next
  // level nothing is counted and the first is free again.
  EXPECT_EQ(AP::ChoisirCouleurAlignementPrevisionnel(niveau), AP::Palette[1]);
  EXPECT_EQ(AP::ChoisirCouleurAlignementPrevisionnel(niveau + 1), AP::Palette[0]);
  // An alignment without colour is not counted.
  ASSERT_TRUE(AP::AllerAuAlignementPrevisionnel(alignement));
  // The alignment keeps its level and only loses its colour, after which the first colour is again
  // unused on that level.
  ASSERT_TRUE(AP::ModifierCouleurAlignementPrevisionnelCourant(AP::SansCouleur));
  EXPECT_EQ(AP::ChoisirCouleurAlignementPrevisionnel(niveau), AP::Palette[0]);
  EXPECT_EQ(AP::TexteCouleurAlignementPrevisionnelCourant(), "$1FFFFFFF");
}

TEST_F(TablesPrevisionnelles, DeletingATeacherOrASubjectTakesItsServicesAsSaid) {
  // The teachers and subjects cross: Curie has one service in each subject, and the maths pair has
  // two teachers. Each deletion below therefore reaches some services and must leave others.
  const std::uint32_t a = Service(classe_, maths_, 60, 0, curie_);
  const std::uint32_t b = Service(classeB_, maths_, 60, 0, perrin_);
  const std::uint32_t c = Service(classe_, francais_, 60, 0, curie_);
  Aligner({a, b}, maths_);
  const std::uint32_t sujet = CopieArticle(SP::Unite(), a).AlignementMatierePrevisionnel;
  ASSERT_TRUE(RAM::CreerRelationAlignementMatiere(curie_, sujet));
  // An alignment of maths whose services are of other subjects.
  ASSERT_TRUE(AP::CreerAlignementPrevisionnel(maths_, AP::Palette[3]));
  // This alignment has no subject record and no service. It is there to show what becomes of an
  // alignment that names the deleted subject itself.
  const std::uint32_t alignement = AP::Unite().NumeroCourant();
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(curie_));
  // Each bit stands for one table that refers to the teacher. The test asks for at least one of
  // the two, not for both.
  EXPECT_NE(WinProfesseur::UtilisationsProfesseurCourant(0xFFFFFFFF) &
                ((1u << SP::BitProfesseur) | (1u << RAM::BitProfesseur)),
            0u);
  ASSERT_TRUE(WinProfesseur::SupprimerProfesseur(curie_, false));
  // Deleting a teacher keeps the services and sets their teacher to 0, whereas deleting a subject
  // or a class, below, deletes the services.
  EXPECT_EQ(CopieArticle(SP::Unite(), a).Professeur, 0u);
  EXPECT_EQ(CopieArticle(SP::Unite(), c).Professeur, 0u);
  EXPECT_EQ(CopieArticle(SP::Unite(), b).Professeur, perrin_);
  EXPECT_EQ(RAM::NombreDeRelationsAlignementMatiere(), 0u);
  // The subject: its services go, and with them their alignment; an
  // alignment of that subject takes the default subject.
  ASSERT_TRUE(WinMatiere::SupprimerMatiere(maths_, false));
  for (const std::uint32_t s : {a, b}) EXPECT_FALSE(SP::ExisteServicePrevisionnel(s)) << s;
  EXPECT_TRUE(SP::ExisteServicePrevisionnel(c));
  EXPECT_EQ(AM::NombreDAlignementsMatierePrevisionnels(), 0u);
  // The alignment itself outlives its subject and needs a valid one, so it takes the default
  // subject.
  EXPECT_EQ(AP::MatiereAlignementPrevisionnel(alignement), WinMatiere::NumeroMatiereParDefaut());
  // The class: its services.
  ASSERT_TRUE(WinClasse::SupprimerClasse(classe_, false));
  // The maths services went with their subject, so the French one of this class was the last.
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 0u);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

TEST_F(TablesPrevisionnelles, ABaseIsReadBackWithItsFathersAndSonsAndMergedIntoItselfAddsNothing) {
  const std::uint32_t pere = Service(classe_, maths_, 120);
  const std::uint32_t fils = Fils(pere, 60);
  Fils(pere, 90);
  const std::uint32_t a = Service(classe_, francais_, 60, 0, curie_);
  const std::uint32_t b = Service(classeB_, francais_, 60, 0, perrin_);
  Aligner({a, b}, francais_);
  ASSERT_TRUE(RAM::CreerRelationAlignementMatiere(
      perrin_, CopieArticle(SP::Unite(), a).AlignementMatierePrevisionnel));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Prevision.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Prevision.ZEM"), 1));
  // After the loading the current base is the one just read; an empty report means that no record
  // was lost on the way.
  EXPECT_TRUE(NetBase::Courante()->PertesLecture().empty());
  // The father, its two sons and the aligned pair make five services, and the two sons make the
  // two links counted below.
  EXPECT_EQ(SP::NombreDeServicesPrevisionnels(), 5u);
  EXPECT_EQ(RSP::NombreDeRelationsServicesPrevisionnels(), 2u);
  // A father names itself and a son names its father; both have to hold again after the reading.
  EXPECT_EQ(CopieArticle(SP::Unite(), pere).NumeroServicePere, pere);
  EXPECT_EQ(CopieArticle(SP::Unite(), fils).NumeroServicePere, pere);
  EXPECT_EQ(CopieArticle(SP::Unite(), a).NumeroServicePere, a);
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Prevision2.ZEM")));
  // Saving what was read gives the same bytes, so neither the reading nor the writing changes
  // anything. Comparing inside EXPECT_TRUE keeps a failure from printing both files.
  EXPECT_TRUE(LireOctets(Fichier("Prevision.ZEM")) == LireOctets(Fichier("Prevision2.ZEM")));
  // Merged into itself: every record finds itself.
  const auto compter = [] {
    // The counts are those of the current base, so base 0 must be made current before each call.
    return std::vector<std::uint32_t>{SP::NombreDeServicesPrevisionnels(),
                                      RSP::NombreDeRelationsServicesPrevisionnels(),
                                      CP::NombreDeCoursPrevisionnels(),
                                      AP::NombreDAlignementsPrevisionnels(),
                                      AM::NombreDAlignementsMatierePrevisionnels(),
                                      RAM::NombreDeRelationsAlignementMatiere()};
  };
  NetBase::BaseCourante = 0;
  const std::vector<std::uint32_t> avant = compter();
  // Base 1 is read from the file again and base 0, from which the file was saved, is the target:
  // the two hold the same records.
  ASSERT_TRUE(bases_.Charger(Fichier("Prevision.ZEM"), 1));
  NetBase::BaseCourante = 0;
  ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, nullptr));
  // The merge works on two bases, so the target is made current again and the counts cannot be
  // those of the source.
  NetBase::BaseCourante = 0;
  EXPECT_EQ(compter(), avant);
  EXPECT_TRUE(TablesIncorrectes().empty());
}

// An old base before version 10: services by places in the old sections,
// the father and the alignment subject translated once every section is
// read, and the father-son link made then.
TEST_F(TablesPrevisionnelles, AnOldBaseGivesItsServicesTheirFathersOnceEverySectionIsRead) {
  // The function is shared by the whole program, so it is kept here and put back once the reading
  // is over.
  const auto ancienne = WinClasse::Services.ClasseDeRessourceAncienne;
  // Only place 3 has a class; any other gives 0, which means there is no copy.
  WinClasse::Services.ClasseDeRessourceAncienne = [this](std::uint32_t rang) {
    return rang == 3 ? classe_ : 0u;
  };
  WinTranslation::CreerSiAbsent();
  // Place 2 of the old subjects is maths. Nothing is noted for place 9, so a service that names it
  // has no subject to go to.
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, maths_);
  // In this layout the father flag is at 0, the father's place at 16, the class at 28, the subject
  // at 32, the total minutes at 44 and the split ones at 48.
  const auto service = [](std::uint8_t pere, std::uint32_t numeroPere, std::uint32_t classe,
                          std::uint32_t matiere, std::uint32_t total, std::uint32_t dedoublees) {
    return OctetsArticle(SP::TailleAvant12)
        .Octet(0, pere)
        .Entier(16, numeroPere)
        .Entier(28, classe)
        .Entier(32, matiere)
        .Entier(44, total)
        .Entier(48, dedoublees);
  };
  // A service's place is its rank in this list, from 1. The first is its own father and the second
  // names place 1 as its father.
  const std::vector<OctetsArticle> articles = {
      service(1, 1, 3, 2, 120, 0), service(0, 1, 3, 2, 60, 30),
      service(1, 3, 3, 9, 60, 0),  // a subject without a copy: left out
      service(1, 4, 4, 2, 60, 0),  // a class without a copy: left out
  };
  LireAncienFormat(Fichier("Services.old"), V(9, 0, 0, 0), articles,
                   &SP::LireServicesPrevisionnelsAncienFormat);
  ASSERT_EQ(SP::NombreDeServicesPrevisionnels(), 2u);
  // A service may name a father that comes later in the file, so the places can be translated only
  // when all services have their numbers; the links are made at the same time.
  SP::TerminerLectureServicesPrevisionnelsAncienFormat();
  WinClasse::Services.ClasseDeRessourceAncienne = ancienne;
  // These start as places in the old file and are replaced by the numbers of the new records.
  std::uint32_t pere = 1, fils = 2;
  ASSERT_TRUE(WinTranslation::TraduireReference(pere, SP::Unite().Handle()));
  ASSERT_TRUE(WinTranslation::TraduireReference(fils, SP::Unite().Handle()));
  EXPECT_EQ(RSP::NombreDeServicesFils(pere), 1u);
  EXPECT_EQ(CopieArticle(SP::Unite(), pere).NumeroServicePere, pere);
  const TServicePrevisionnel f = CopieArticle(SP::Unite(), fils);
  EXPECT_EQ(f.NumeroServicePere, pere);
  // The old total includes the split minutes: 60 - 30 leaves 30 for the class.
  EXPECT_EQ(f.DureeClasse, 30u);
  EXPECT_EQ(f.Classe, classe_);
}

// The services of a file before 8.5 name their formation by its place: once
// every section is read, each is linked to the first relation of that
// formation with its subject and election modality. Later layouts name no
// formation.
TEST_F(TablesPrevisionnelles, AnOldServiceIsLinkedToItsFormationsRelationOnceEverySectionIsRead) {
  const auto mef = [](const char* code) {
    EXPECT_TRUE(WinMEF::CreerMEF(code, "001", code, code, false));
    return WinMEF::Unite().NumeroCourant();
  };
  // The modality is set after the creation, in the buffer of the relation that is still current,
  // and then saved.
  const auto relation = [](std::uint32_t matiere, std::uint32_t formation, std::uint8_t modalite) {
    EXPECT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, formation, false));
    const std::uint32_t r = WinRelationMatiereMEF::Unite().NumeroCourant();
    WinRelationMatiereMEF::Unite().Tampon()->ModaliteDElection = modalite;
    Xi::Modifier(WinRelationMatiereMEF::Unite().Handle());
    return r;
  };
  const std::uint32_t a = mef("20010"), b = mef("20110");
  // Same subject and same formation, but another modality: only the modality can tell these two
  // relations apart.
  const std::uint32_t mathsA = relation(maths_, a, 0), optionA = relation(maths_, a, 2);
  relation(maths_, a, 0);  // a second one of the same key: the first is taken
  const std::uint32_t francaisB = relation(francais_, b, 0);
  WinTranslation::CreerSiAbsent();
  // Formations are at places 1 and 2, subjects at places 2 and 3. Place 5, used by the last case,
  // is left without a copy on purpose.
  WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 1, a);
  WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 2, b);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, maths_);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 3, francais_);
  const auto ancienne = WinClasse::Services.ClasseDeRessourceAncienne;
  WinClasse::Services.ClasseDeRessourceAncienne = [this](std::uint32_t rang) {
    return rang == 3 ? classe_ : 0u;
  };
  struct Cas {
    std::uint32_t formation, matiere;  // places in the old file
    std::uint8_t modalite;
    std::uint32_t relation;  // expected, 0 for none
  };
  const Cas cas[] = {
      {1, 2, 0, mathsA},     {1, 2, 2, optionA}, {1, 3, 0, 0},  // no French in formation 1
      {2, 3, 0, francaisB}, {0, 2, 0, 0},       {5, 2, 0, 0},  // no formation, none copied
  };
  std::vector<OctetsArticle> articles;
  // In this layout the class is at 20, the formation at 24, the subject at 28, the minutes at 40
  // and the modality at 52.
  for (const Cas& c : cas)
    articles.push_back(OctetsArticle(SP::TailleAvant8_5)
                           .Octet(0, 1)
                           .Entier(20, 3)
                           .Entier(24, c.formation)
                           .Entier(28, c.matiere)
                           .Entier(40, 60)
                           .Octet(52, c.modalite));
  LireAncienFormat(Fichier("Services.old"), V(8, 0, 0, 0), articles,
                   &SP::LireServicesPrevisionnelsAncienFormat);
  // The relations are translated only after the services are read.
  EXPECT_EQ(WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF(), 0u);
  // Reading the services only keeps the formation's place for each; the links are made here, once
  // the relations can be looked up.
  SP::LierServicesLusAuxFormations();
  // Places in the file start at 1 and the cases at 0, hence rang - 1 below.
  for (std::uint32_t rang = 1; rang <= std::size(cas); ++rang) {
    const std::uint32_t service = UniteTable::CopieDans(SP::NomTable, rang, 0);
    ASSERT_NE(service, 0u) << rang;
    std::vector<std::uint32_t> liees;
    // Returning false lets the walk go through all the links, so a second link to the same service
    // would show in the comparison.
    WinRelationServiceMatiereMEF::ParcourirRelationsMatiereMEFDuService(service, [&] {
      liees.push_back(WinRelationMatiereMEF::Unite().NumeroCourant());
      return false;
    });
    const Cas& c = cas[rang - 1];
    EXPECT_EQ(liees, c.relation ? std::vector<std::uint32_t>{c.relation}
                                : std::vector<std::uint32_t>{})
        << rang;
  }
  // A file of 8.5 holds a discipline where the older one held the
  // formation: its services are linked to nothing.
  const std::uint32_t liens = WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF();
  // The second file has places of its own, so the translations start afresh and the ones it needs
  // are noted again.
  WinTranslation::Creer();
  WinTranslation::MemoriserCorrespondance(WinMEF::Unite().Handle(), 1, a);
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 2, maths_);
  // The 1 at 24 would be formation 1 if it were read the old way. With maths and modality 0 that
  // would match a relation, so a link made by mistake would raise the count.
  LireAncienFormat(Fichier("Services85.old"), V(9, 0, 0, 0),
                   {OctetsArticle(SP::TailleAvant12).Octet(0, 1).Entier(24, 1).Entier(28, 3).Entier(
                       32, 2).Entier(44, 60)},
                   &SP::LireServicesPrevisionnelsAncienFormat);
  SP::LierServicesLusAuxFormations();
  WinClasse::Services.ClasseDeRessourceAncienne = ancienne;
  EXPECT_EQ(WinRelationServiceMatiereMEF::NombreDeRelationsServiceMatiereMEF(), liens);
}

// A pair of an old file held twice is read once and counted in the
// reading's report, instead of stopping the reading of the whole base.
TEST_F(TablesPrevisionnelles, AnOldPairHeldTwiceIsReadOnceAndCounted) {
  const std::uint32_t a = Service(classe_, maths_, 60);
  const std::uint32_t b = Service(classeB_, maths_, 60);
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(SP::Unite().Handle(), 1, a);
  WinTranslation::MemoriserCorrespondance(SP::Unite().Handle(), 2, b);
  std::vector<OctetsArticle> articles;
  // The pairs are a service's place and a teacher's place; the third repeats the first. Four are
  // read and three are different.
  for (const auto& [service, prof] : {std::pair{1u, 1u}, {2u, 1u}, {1u, 1u}, {1u, 2u}})
    articles.push_back(OctetsArticle(RAM::TailleAvant10).Entier(0, prof).Entier(8, service));
  // The alignment subjects of those places.
  ASSERT_TRUE(AP::CreerAlignementPrevisionnel(maths_, 0));
  // Both subjects are put in the same alignment, so only the subject tells their links apart.
  ASSERT_TRUE(AM::CreerAlignementMatierePrevisionnel(maths_, AP::Unite().NumeroCourant()));
  const std::uint32_t sujet = AM::Unite().NumeroCourant();
  ASSERT_TRUE(AM::CreerAlignementMatierePrevisionnel(francais_, AP::Unite().NumeroCourant()));
  const std::uint32_t autreSujet = AM::Unite().NumeroCourant();
  // The old pair names a service, the new link an alignment subject. The subjects are therefore
  // noted under the same places, 1 and 2, as the services.
  WinTranslation::MemoriserCorrespondance(AM::Unite().Handle(), 1, sujet);
  WinTranslation::MemoriserCorrespondance(AM::Unite().Handle(), 2, autreSujet);
  const auto ancienne = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  WinProfesseur::Services.ProfesseurDeRessourceAncienne = [this](std::uint32_t rang) {
    // Places 1 and 2 are the two teachers; 0 means that a place has no teacher.
    return rang == 1 ? curie_ : rang == 2 ? perrin_ : 0u;
  };
  LireAncienFormat(Fichier("Liens.old"), V(9, 0, 0, 0), articles,
                   &RAM::LireRelationsAlignementMatiereAncienFormat);
  WinProfesseur::Services.ProfesseurDeRessourceAncienne = ancienne;
  EXPECT_EQ(RAM::NombreDeRelationsAlignementMatiere(), 3u);
  std::uint32_t doublons = 0;
  // The report may have entries for several tables, so those of this table alone are added up.
  for (const auto& p : NetBase::Courante()->PertesLecture())
    if (p.Table == RAM::NomTable) doublons += p.DoublonsSansNom;
  EXPECT_EQ(doublons, 1u);
}

// A merged course's pieces are rounded down to the places of the base it
// goes to; a piece that rounds to nothing goes alone, the next ones stay.
TEST_F(TablesPrevisionnelles, AMergedPieceThatRoundsToNothingGoesAlone) {
  const std::int32_t parHeure = WinPreference::DimensionsGrille(0).PlacesParHeure;
  ASSERT_GT(parHeure, 0);
  const std::uint32_t place = 60u / static_cast<std::uint32_t>(parHeure);
  TCoursPrevisionnel c{};
  // With places of 15 minutes the lengths are 30, 14 and 22, which round down to 30, 0 and 15. The
  // middle piece goes and the third moves up, leaving 30 once and 15 three times.
  c.TableDureeCours = {2 * place, place > 1 ? place - 1 : 0, place + place / 2};
  c.TableNombreCours = {1, 2, 3};
  c.TablePeriodeCours = {2, 2, 3};
  TContexteFusion contexte;
  // The target is base 0, whose grid gave the size of a place above. The rounding follows the base
  // that receives the course.
  contexte.BaseCible = 0;
  CP::Unite().Description().ConvertirPourFusion(&c, contexte);
  EXPECT_EQ(PiecesDe(c), (Pieces{{2 * place, 1}, {place, 3}}));
  // The 3 comes from the third piece: its period moves up with its length and count, so the tables
  // stay in step.
  EXPECT_EQ(c.TablePeriodeCours[1], 3u);
}

// A father stands for a relation of a formation of its class: wrong links
// are dropped, and a free compatible relation is taken.
TEST_F(TablesPrevisionnelles, AFatherIsLinkedToACompatibleRelationOfItsClassesFormation) {
  ASSERT_TRUE(WinMEF::CreerMEF("20010", "001", "2GT", "Seconde", false));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationClasseMEF::CreerRelationClasseMEF(classe_, mef));
  ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, maths_, mef, false));
  const std::uint32_t relation = WinRelationMatiereMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationMatiereMEF::Unite().AllerA(relation));
  TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
  // The minutes are those of the service created below, 120 for the class and none split or
  // reduced, and the relation is active. This is what makes it compatible.
  r.DureeClasseEtablissement = 120;
  r.DureeDedoubleeEtablissement = 0;
  r.DureeReduiteEtablissement = 0;
  r.Desactivee = false;
  Xi::Modifier(WinRelationMatiereMEF::Unite().Handle());
  const std::uint32_t s = Service(classe_, maths_, 120);
  // Its class has no formation, so no relation can ever suit this service.
  const std::uint32_t sansFormation = Service(classeB_, maths_, 120);
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(s));
  EXPECT_FALSE(SP::VerifierRelationsMatiereMEFServicePrevisionnelCourant(false, false));
  // With correction the result is still false, since there were faults to mend. The check made
  // again below is the one that passes.
  EXPECT_FALSE(SP::VerifierRelationsMatiereMEFServicesPrevisionnels(true, false));
  // The check of the whole table moved the current record, so the service is made current again.
  ASSERT_TRUE(SP::AllerAuServicePrevisionnel(s));
  EXPECT_TRUE(SP::VerifierRelationsMatiereMEFServicePrevisionnelCourant(false, false));
  EXPECT_TRUE(WinRelationServiceMatiereMEF::ExisteRelationServiceMatiereMEF(s, relation));
  // The class without a formation loses its service.
  EXPECT_FALSE(SP::ExisteServicePrevisionnel(sansFormation));
}

// The generator's forecast services: fathers with sons, aligned pairs with
// their teachers, every table's check passing, the base read back the same.
TEST_F(TablesPrevisionnelles, TheGeneratedServicesHoldTogetherAndAreReadBackTheSame) {
  // The generator gets an empty base and not the small school of the fixture.
  bases_.Nouvelle();
  generateur::TTaille taille = generateur::Petite();
  // The small size is kept for the rest, and only the forecast numbers are raised to what this
  // test needs.
  taille.ServicesPrevisionnels = 80;
  taille.AlignementsPrevisionnels = 6;
  generateur::TBaseGeneree base;
  std::string erreur;
  ASSERT_TRUE(generateur::Generer(11, taille, base, &erreur)) << erreur;
  EXPECT_GE(SP::NombreDeServicesPrevisionnels(), 80u);
  EXPECT_GT(RSP::NombreDeRelationsServicesPrevisionnels(), 0u);
  EXPECT_GT(AP::NombreDAlignementsPrevisionnels(), 0u);
  EXPECT_LE(AP::NombreDAlignementsPrevisionnels(), 6u);
  // Every active leaf has its course, or its alignment has one.
  SP::ParcourirServicesPrevisionnels(0, [] {
    // A father with sons has no course of its own, so only services without sons are looked at.
    if (RSP::NombreDeServicesFils(SP::Unite().NumeroCourant()) == 0) {
      EXPECT_TRUE(CP::AllerAuCoursPrevisionnelDuServiceCourant()) << SP::Unite().NumeroCourant();
    }
    return false;
  });
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Genere.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Genere.ZEM"), 1));
  // The checks run on the base just read, so a fault brought in by the reading is found even if
  // writing it again gives the same bytes.
  EXPECT_TRUE(TablesIncorrectes().empty());
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Genere2.ZEM")));
  EXPECT_TRUE(LireOctets(Fichier("Genere.ZEM")) == LireOctets(Fichier("Genere2.ZEM")));
}

}  // namespace
}  // namespace zem::tests
