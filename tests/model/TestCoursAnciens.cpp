// Courses of old-format files: each layout read at its offsets, the
// placement made sound, the identifiers renewed, the subject translated, the
// occupation that follows a teaching course consumed even when nothing is
// kept, and the completion once every table is read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "CalendrierDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinMatiere.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace C = WinCours;

// A record of an old file and whether an occupation follows it.
struct CoursAncien {
  OctetsArticle octets;
  bool occupation = false;
};

class CoursAnciens : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    NetBase::Courante()->TableParNom("COURS")->RecreerStock();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Maths"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    WinTranslation::CreerSiAbsent();
    WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1, maths_);
    nonPlace_ = C::PlaceNonPlace();
  }
  void TearDown() override {
    WinTranslation::Liberer();
    Version::VersionBase = TypeVersion{};
  }
  // Written to a file, then read as a base of that version; the position
  // the reading ends at.
  std::int64_t Lire(const TypeVersion& version, const std::vector<CoursAncien>& cours,
                    bool stocker) {
    const std::string nom = dossier_.fichier("cours.bin");
    const std::vector<std::uint8_t> occupation(
        2 * static_cast<std::size_t>(nonPlace_) * sizeof(std::uint32_t), 0x11);
    {
      TFluxFichier f;
      EXPECT_TRUE(f.Ouvrir(nom, TModeFlux::Creation));
      for (const CoursAncien& c : cours) {
        f.Ecrire(c.octets.data(), c.octets.Octets().size());
        if (c.occupation) f.Ecrire(occupation.data(), occupation.size());
      }
      const std::uint32_t suite = 0xABCDEF01;
      f.Ecrire(&suite, sizeof suite);
      f.Fermer();
    }
    Version::VersionBase = version;
    TFluxFichier flux;
    EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
    C::LireCoursAncienFormat(flux, static_cast<std::uint32_t>(cours.size()), stocker);
    return flux.Position();
  }
  TCours Copie(std::uint32_t rang) {
    std::uint32_t n = rang;
    EXPECT_TRUE(WinTranslation::TraduireReference(n, C::Unite().Handle())) << rang;
    return CopieArticle(C::Unite(), n);
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t maths_ = 0;
  std::int32_t nonPlace_ = 0;
};

// A teaching course of a layout before version 9 (o: 6, 7 or 8).
CoursAncien Avant9(int o, std::int32_t place, std::uint8_t etat, std::uint32_t matiere = 1) {
  const std::uint32_t taille = o == 6 ? 168 : o == 7 ? 172 : 192;
  const std::uint32_t decalage = o == 6 ? 0 : 5;
  CoursAncien c{OctetsArticle(taille), true};
  c.octets.Octet(0, C::Enseignement)
      .Entier(88, static_cast<std::uint32_t>(place))
      .Entier(104, 2)
      .Octet(114 + decalage, etat)
      .Octet(117 + decalage, WinFrequence::SemaineAB)
      .Entier(o == 6   ? 144
              : o == 7 ? 148
                       : 160,
              matiere);
  if (o >= 7) c.octets.Entier(108, 3);
  return c;
}

TEST_F(CoursAnciens, EachLayoutBeforeVersionNineIsReadAndMadeSound) {
  struct Cas {
    int o;
    TypeVersion version;
    std::int32_t place;
    std::uint8_t etat, etatLu;
    std::uint32_t libelle;
    bool date;
  };
  const TDateTime debut = WinPreference::InfosBaseCourante().DateDebutAnnee;
  for (const Cas& c : {Cas{6, V(6, 5, 0, 0), 5, C::Pose, C::Pose, 1, false},
                       Cas{7, V(7, 2, 0, 0), 5, C::Pose, C::Pose, 3, true},
                       Cas{8, V(8, 2, 0, 0), 0, C::Pose, C::Pose, 3, true},
                       // placed at the not-placed place: not placed
                       Cas{8, V(8, 2, 0, 0), -1, C::Pose, C::NonPlace, 3, false}}) {
    SCOPED_TRACE(c.o);
    NetBase::Courante()->TableParNom("COURS")->RecreerStock();
    const std::int32_t place = c.place < 0 ? nonPlace_ : c.place;
    const std::uint32_t avant = C::DernierIdentifiantCours();
    Lire(c.version, {Avant9(c.o, place, c.etat)}, true);
    ASSERT_EQ(C::NombreDeCours(), 1u);
    const TCours lu = Copie(1);
    EXPECT_EQ(lu.Matiere, maths_);
    EXPECT_EQ(lu.Place, place);
    EXPECT_EQ(lu.Duree, 2);
    EXPECT_EQ(lu.Etat, c.etatLu);
    EXPECT_EQ(lu.LibelleCours, c.libelle);  // translated once every table is read
    EXPECT_EQ(lu.IdentifiantCours, avant + 1);
    EXPECT_EQ(lu.ChoixSemaine, 3);
    EXPECT_EQ(lu.DomainePotentiel, TypeDomaineHebdomadaire::Intervalle(1, 52));
    // A placed course meets the weeks of its kind.
    TypeDomaineHebdomadaire semaines{};
    if (C::EstPlace(c.etatLu)) WinFrequence::DomaineDeSemaine(WinFrequence::SemaineAB, semaines);
    EXPECT_EQ(lu.DomaineCours, semaines);
    EXPECT_EQ(lu.DerniereModif, c.date ? debut : 0.0);
    EXPECT_EQ(lu.CoursDeposePar, 0u);
  }
}

TEST_F(CoursAnciens, TheOccupationOfATeachingCourseIsConsumedEvenWhenNothingIsKept) {
  CoursAncien conseil{OctetsArticle(192), false};
  conseil.octets.Octet(0, C::ConseilDeClasse).Entier(104, 1).Entier(160, 0);
  const std::vector<CoursAncien> cours = {Avant9(8, 0, C::Pose), conseil, Avant9(8, 0, C::Pose)};
  const std::int64_t attendu = 3 * 192 + 2 * 2 * static_cast<std::int64_t>(nonPlace_) * 4;
  EXPECT_EQ(Lire(V(8, 2, 0, 0), cours, false), attendu);
  EXPECT_EQ(C::NombreDeCours(), 0u);
  EXPECT_EQ(Lire(V(8, 2, 0, 0), cours, true), attendu);
  EXPECT_EQ(C::NombreDeCours(), 3u);
  // The council session: a duration, its president as read.
  const TCours s = Copie(2);
  EXPECT_EQ(s.StatutCours, C::ConseilDeClasse);
  EXPECT_EQ(s.Duree, 1);
}

TEST_F(CoursAnciens, ACourseWhoseSubjectHasNoCopyIsLeftOutAndTheCountGoesOn) {
  Lire(V(7, 0, 0, 0), {Avant9(7, 1, C::Pose, 9), Avant9(7, 2, C::Pose)}, true);
  ASSERT_EQ(C::NombreDeCours(), 1u);
  std::uint32_t premier = 1;
  EXPECT_FALSE(WinTranslation::TraduireReference(premier, C::Unite().Handle()));
  EXPECT_EQ(Copie(2).Place, 2);
}

TEST_F(CoursAnciens, AVersionNineOneFileRenewsIdentifiersAboveTenMillion) {
  std::vector<CoursAncien> cours;
  for (const std::uint32_t identifiant : {10000000u, 10000001u, 12u}) {
    CoursAncien c{OctetsArticle(152), false};
    c.octets.Octet(0, C::Enseignement)
        .Entier(48, static_cast<std::uint32_t>(nonPlace_))
        .Entier(60, 3)
        .Octet(67, C::NonPlace)
        .Octet(68, C::Pose)  // the former state
        .Octet(71, WinFrequence::SemaineAB)
        .Entier(96, identifiant)
        .Entier(116, 1);
    cours.push_back(c);
  }
  Lire(V(9, 0, 1, 0), cours, true);
  ASSERT_EQ(C::NombreDeCours(), 3u);
  EXPECT_EQ(Copie(1).IdentifiantCours, 10000000u);
  EXPECT_EQ(Copie(2).IdentifiantCours, 10000001u);  // the last + 1
  EXPECT_EQ(Copie(3).IdentifiantCours, 12u);
  EXPECT_EQ(Copie(1).AncienEtat, C::Pose);
  EXPECT_EQ(C::DernierIdentifiantCours(), 10000001u);
  // A 9.0.0 file keeps them all, and has no former state.
  NetBase::Courante()->TableParNom("COURS")->RecreerStock();
  WinTranslation::Liberer();
  WinTranslation::CreerSiAbsent();
  WinTranslation::MemoriserCorrespondance(WinMatiere::Unite().Handle(), 1, maths_);
  for (CoursAncien& c : cours) c.octets.Entier(92, 10000005).Octet(68, 0).Entier(96, 0);
  Lire(V(9, 0, 0, 0), cours, true);
  EXPECT_EQ(Copie(2).IdentifiantCours, 10000005u);
}

TEST_F(CoursAnciens, TheCompletionFindsTheParentsAndTheDefaultRecords) {
  // A parent (old place 1) and its child (old place 2); a council session;
  // a child of old place 9, which the file does not hold, and the parent
  // that is then left without children.
  CoursAncien pere = Avant9(8, 0, C::Pose), fils = Avant9(8, 0, C::Pose);
  pere.octets.Octet(137, C::CoursPereDeFils);
  fils.octets.Octet(137, C::CoursFils).Entier(140, 1);
  CoursAncien conseil{OctetsArticle(192), false};
  conseil.octets.Octet(0, C::ConseilDeClasse).Entier(104, 1).Octet(137, C::CoursPereDeFils);
  CoursAncien orphelin = Avant9(8, 1, C::Pose), seul = Avant9(8, 5, C::Pose);
  orphelin.octets.Octet(137, C::CoursFils).Entier(140, 9);
  seul.octets.Octet(137, C::CoursPereDeFils);
  Lire(V(8, 2, 0, 0), {pere, fils, conseil, orphelin, seul}, true);
  C::ReprendreCoursAncienFormat();
  // The child of no known parent is a course of its own, off the grid; the
  // parent without children a simple course where it stands.
  const TCours o = Copie(4), u = Copie(5);
  EXPECT_EQ(o.Parente, C::CoursSimple);
  EXPECT_EQ(o.CoursPere, C::Unite().NumeroDIdent(o.Ident));
  EXPECT_EQ(o.Place, nonPlace_);
  EXPECT_EQ(o.Etat, C::NonPlace);
  EXPECT_EQ(o.DomaineCours, TypeDomaineHebdomadaire{});
  EXPECT_EQ(u.Parente, C::CoursSimple);
  EXPECT_EQ(u.Place, 5);
  EXPECT_EQ(u.Etat, C::Pose);
  const TCours p = Copie(1), f = Copie(2), s = Copie(3);
  std::uint32_t numeroPere = 1, numeroConseil = 3;
  WinTranslation::TraduireReference(numeroPere, C::Unite().Handle());
  WinTranslation::TraduireReference(numeroConseil, C::Unite().Handle());
  EXPECT_EQ(p.CoursPere, numeroPere);
  EXPECT_EQ(f.CoursPere, numeroPere);
  EXPECT_EQ(p.Parente, C::CoursPereDeFils);
  EXPECT_EQ(f.Parente, C::CoursFils);
  EXPECT_EQ(s.CoursPere, numeroConseil);
  EXPECT_EQ(s.Parente, C::CoursSimple);
  EXPECT_EQ(WinRelationCours::NombreDeRelationsCours(), 1u);
  EXPECT_EQ(f.Discipline, UniteTable::NumeroParDefautDe("DISCIPLINE"));
  EXPECT_EQ(f.Alternance, UniteTable::NumeroParDefautDe(WinAlternance::NomTable));
  EXPECT_EQ(f.LibelleCours, 0u);  // a label without a copy
}

// A course left out (its subject has no copy) shifts the numbers of those
// read after it: a course that is no child named itself once inserted, its
// number no place of the file, and becomes no child of the course at that
// place.
TEST_F(CoursAnciens, ACourseThatIsNoChildBecomesNoChildOfAnother) {
  Lire(V(8, 2, 0, 0), {Avant9(8, 0, C::Pose, 9), Avant9(8, 0, C::Pose), Avant9(8, 0, C::Pose)},
       true);
  ASSERT_EQ(C::NombreDeCours(), 2u);
  C::ReprendreCoursAncienFormat();
  EXPECT_EQ(WinRelationCours::NombreDeRelationsCours(), 0u);
  for (const std::uint32_t rang : {2u, 3u}) {
    const TCours c = Copie(rang);
    EXPECT_EQ(c.Parente, C::CoursSimple) << rang;
    EXPECT_EQ(c.CoursPere, C::Unite().NumeroDIdent(c.Ident)) << rang;
  }
}

}  // namespace
}  // namespace zem::tests
