// The edits of the rooms list: a room created from the list (extracted,
// first until the sequence ends) or refused for its name; the capacity and
// the number of rooms checked by the rooms' rules, each refusal with its
// text; several rooms changed in the order that lets a group and its rooms
// change together; rooms and groups deleted once confirmed, those still used
// refused with the kind of use, the rooms of a deleted group shown again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grids/EcoleSalles.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "app/noyau/WinAffichage.h"
#include "store/Traces.h"
#include "ui/grids/extraction/WinExtra.h"
#include "support/ReponsesScriptees.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::tests {
namespace {

namespace AS = WinAffSalle;
using Traduction::Traduire;
using Traduction::TraduireFormat;

struct Liste {
  TListeNumeros L{};
  explicit Liste(std::initializer_list<std::uint32_t> v) {
    Traces::InitialiserListe(L);
    for (std::uint32_t n : v) Traces::InsererTrie(n, L);
  }
  ~Liste() { Traces::LibererListe(L); }
};

std::vector<std::string> Textes(const ReponsesScriptees& r) {
  std::vector<std::string> v;
  for (const MessageRecu& m : r.MessagesAffiches()) v.push_back(m.Texte);
  return v;
}

TEST(EditionSalles, ARoomCreatedFromTheListIsExtractedAndFirstUntilTheSequenceEnds) {
  EcoleSalles e;
  int bips = 0;
  AS::Services.Bip = [&] { ++bips; };
  AS::TSourceSalles s(AS::ColonneNom, AS::OptionExtraites);
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  const std::uint32_t b13 = AS::CreerSalleDeLaListe(&s, "  B13 ");
  ASSERT_NE(b13, 0u);
  EXPECT_EQ(WinSalle::NomSalle(b13), "B13");
  EXPECT_TRUE(WinSalle::EstExtraiteSalle(b13));
  s.Actualiser();
  EXPECT_EQ(s.Numero(1), b13);
  EXPECT_TRUE(s.LigneDe(b13)->Nouvelle);
  // The sequence over: its sorted place (after the other extracted rooms
  // named before it).
  s.TerminerNouvelles();
  s.Actualiser();
  EXPECT_FALSE(s.LigneDe(b13)->Nouvelle);
  EXPECT_EQ(s.Numero(s.Nombre()), b13);
  // A name already used: the beep and the message, nothing created.
  const std::uint32_t avant = WinSalle::Unite().Nombre();
  EXPECT_EQ(AS::CreerSalleDeLaListe(&s, "A20"), 0u);
  EXPECT_EQ(WinSalle::Unite().Nombre(), avant);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Textes(reponses), std::vector<std::string>{Traduire("FicRessoNomDejaDansListe")});
  // A rename to a used name is refused the same way.
  EXPECT_FALSE(AS::ModifierNomSalle(b13, "Amphi"));
  EXPECT_TRUE(AS::ModifierNomSalle(b13, "B14"));
  EXPECT_EQ(WinSalle::NomSalle(b13), "B14");
  AS::Services.Bip = nullptr;
}

// A capacity: accepted, or refused with the group's or the smallest room's.
TEST(EditionSalles, ACapacityIsCheckedAgainstTheGroupsAndTheirRooms) {
  EcoleSalles e;
  struct Cas {
    const char* nom;
    std::uint32_t EcoleSalles::*salle;
    const char* texte;
    bool accepte;
    std::int32_t attendue;
    std::string message;
  };
  const Cas cas[] = {
      {"a room", &EcoleSalles::a20, "40", true, 40, ""},
      {"emptied", &EcoleSalles::a20, " ", true, 0, ""},
      {"below its group", &EcoleSalles::laboA, "10", false, 24,
       TraduireFormat("WinAffSalleCapaciteSalleFonctionGroupe_SD", "Labo A", 24)},
      {"a group above a room", &EcoleSalles::labos, "30", false, 24,
       TraduireFormat("WinAffSalleCapaciteSalleFonctionFils_SD", "Labos", 20)},
  };
  for (const Cas& c : cas) {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    EXPECT_EQ(AS::ModifierCapaciteSalle(e.*c.salle, c.texte), c.accepte) << c.nom;
    EXPECT_EQ(WinSalle::CapaciteSalle(e.*c.salle), c.attendue) << c.nom;
    const std::vector<std::string> t = Textes(reponses);
    if (c.message.empty()) {
      EXPECT_TRUE(t.empty()) << c.nom;
    } else {
      ASSERT_EQ(t.size(), 1u) << c.nom;
      EXPECT_EQ(t[0], c.message) << c.nom;
      EXPECT_EQ(reponses.MessagesAffiches()[0].Titre,
                Traduire("WinAffSalleModificationImpossible"));
    }
  }
}

TEST(EditionSalles, ANumberOfRoomsIsRefusedWithItsReason) {
  EcoleSalles e;
  struct Cas {
    const char* nom;
    std::uint32_t EcoleSalles::*salle;
    std::int32_t nombre;
    bool accepte;
    std::string message;
  };
  const Cas cas[] = {
      {"none", &EcoleSalles::a20, 0, false,
       Traduire("WinAffSalleModificationImpossibleNombreSallesNul")},
      {"too many", &EcoleSalles::a20, 101, false,
       TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_SD", "A20", 100)},
      {"a room inside a group", &EcoleSalles::laboA, 2, false,
       TraduireFormat("WinAffSalleModificationImpossibleSalleDansSousGroupe_S", "Labo A")},
      {"below its rooms", &EcoleSalles::labos, 2, false,
       TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles_SD",
                      "Labos", 3)},
      {"a single room with rooms attached", &EcoleSalles::labos, 1, false,
       TraduireFormat("WinAffSalleModificationImpossibleSalleSimpleAvecSallesAttachees_SD",
                      "Labos", 3)},
      {"a room becomes a group", &EcoleSalles::a20, 3, true, ""},
  };
  for (const Cas& c : cas) {
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    const std::int32_t avant = WinSalle::NombreDOccurencesSalle(e.*c.salle);
    EXPECT_EQ(AS::ModifierNombreSalles(e.*c.salle, c.nombre), c.accepte) << c.nom;
    EXPECT_EQ(WinSalle::NombreDOccurencesSalle(e.*c.salle), c.accepte ? c.nombre : avant)
        << c.nom;
    const std::vector<std::string> t = Textes(reponses);
    if (c.message.empty()) {
      EXPECT_TRUE(t.empty()) << c.nom;
    } else {
      ASSERT_EQ(t.size(), 1u) << c.nom;
      EXPECT_EQ(t[0], c.message) << c.nom;
    }
  }
}

// A group and its rooms changed together: the rooms rising before their
// group, the group lowering before its rooms.
TEST(EditionSalles, AGroupAndItsRoomsTakeOneCapacityTogether) {
  EcoleSalles e;
  // (Sciences, of 24 places, holds Labos: Labos never goes below 24.)
  for (const std::int32_t capacite : {30, 24}) {
    Liste l{e.labos, e.laboA, e.laboB, e.laboC};
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(AS::ModifierCapaciteSalles(l.L, capacite)) << capacite;
    for (std::uint32_t s : {e.labos, e.laboA, e.laboB, e.laboC})
      EXPECT_EQ(WinSalle::CapaciteSalle(s), capacite) << capacite << " " << WinSalle::NomSalle(s);
  }
  // One refused among several: the refusal and the question for the others.
  Liste l{e.laboA, e.a20};
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(AS::ModifierCapaciteSalles(l.L, 10));
  EXPECT_EQ(WinSalle::CapaciteSalle(e.laboA), 24);
  EXPECT_EQ(WinSalle::CapaciteSalle(e.a20), 10);
  EXPECT_EQ(Textes(reponses),
            std::vector<std::string>{
                TraduireFormat("WinAffSalleCapaciteSalleFonctionGroupe_SD", "Labo A", 24) + "\n" +
                TraduireFormat("WinAffSalleConfirmationModificationCapaciteSalleUneSalle_S",
                               "A20")});
}

TEST(EditionSalles, UsedRoomsAreRefusedWithTheirKindOfUseAndTheOthersDeleted) {
  EcoleSalles e;
  e.Cours(e.Francais, 2, AB, {{OctetDe(TGenreRessource::Salle), e.s101}});
  Liste l{e.s101, e.b12};
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(AS::SupprimerSalles(l.L));
  EXPECT_TRUE(WinSalle::ExisteSalle(e.s101));
  EXPECT_FALSE(WinSalle::ExisteSalle(e.b12));
  const std::string refus =
      Format(std::string("La salle %s ne peut pas être supprimée : elle est utilisée par ") +
                 Traduire("WinAffSalleRefSalleParRelationCoursRessourceDeCours") + ".",
             "S101");
  EXPECT_EQ(Textes(reponses),
            std::vector<std::string>{refus + "\n" +
                                     TraduireFormat("WinAffSalleConfirmationSuppressionUneSalle_S",
                                                    "B12")});
  // Nothing left to delete: the refusal alone, titled.
  Liste seule{e.s101};
  ReponsesScriptees r2;
  r2.ReponseParDefaut(mrOk);
  EXPECT_FALSE(AS::SupprimerSalles(seule.L));
  ASSERT_EQ(r2.MessagesAffiches().size(), 1u);
  EXPECT_EQ(r2.MessagesAffiches()[0].Texte, refus);
  EXPECT_EQ(r2.MessagesAffiches()[0].Titre, Traduire("WinAffProfesseurSuppressionImpossible"));
}

TEST(EditionSalles, DeletingAGroupShowsItsRoomsAgainAndNoMeansNothingDeleted) {
  EcoleSalles e;
  for (std::uint32_t s : {e.laboA, e.laboB, e.laboC}) ASSERT_TRUE(AS::ExtraireSalle(s, false));
  {
    Liste l{e.labos};
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(AS::SupprimerSalles(l.L));
    EXPECT_TRUE(WinSalle::ExisteSalle(e.labos));
    EXPECT_EQ(Textes(reponses), std::vector<std::string>{TraduireFormat(
                                    "WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S",
                                    "Labos")});
  }
  Liste l{e.labos, e.a20, e.b12};
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(AS::SupprimerSalles(l.L));
  EXPECT_EQ(Textes(reponses),
            std::vector<std::string>{TraduireFormat(
                "WinAffSalleConfirmationSuppressionPlusieursSallesEtGroupesDeSalles_D", 3)});
  for (std::uint32_t s : {e.labos, e.a20, e.b12}) EXPECT_FALSE(WinSalle::ExisteSalle(s));
  for (std::uint32_t s : {e.laboA, e.laboB, e.laboC}) {
    EXPECT_TRUE(WinSalle::ExisteSalle(s));
    EXPECT_TRUE(WinSalle::EstExtraiteSalle(s));
  }
  // The default room is never extracted.
  EXPECT_FALSE(AS::ExtraireSalle(WinSalle::Unite().NumeroParDefaut(), true));
}

// Several rooms refused for a reason that has no text for several (a room
// inside a group cannot hold several rooms) are told by their number.
TEST(EditionSalles, SeveralRoomsRefusedTogetherAreToldByTheirNumber) {
  EcoleSalles e;
  Liste l{e.laboA, e.laboB};
  ReponsesScriptees reponses;
  reponses.ReponseParDefaut(mrOk);
  EXPECT_FALSE(AS::ModifierNombreSalles(l.L, 2));
  EXPECT_EQ(Textes(reponses), std::vector<std::string>{TraduireFormat(
                                  "WinAffSalleEchecModificationMultiple_D", 2)});
  EXPECT_EQ(WinSalle::NombreDOccurencesSalle(e.laboA), 1);
}

// The Extract menu's modes over the rooms list: only the rooms in no group
// take the mode, a room selected inside a group counting through its
// outermost group.
TEST(EditionSalles, TheExtractionModesActThroughTheOutermostGroups) {
  EcoleSalles e;
  for (std::uint32_t s : {e.laboA, e.laboB, e.laboC, e.labos, e.amphi})
    ASSERT_TRUE(AS::ExtraireSalle(s, false));
  TypeInfosListe& infos = WinAffichage::InfosListe(6);
  const auto selectionner = [&](std::initializer_list<std::uint32_t> salles) {
    Traces::ViderListe(infos.Selection);
    for (std::uint32_t s : salles) Traces::InsererTrie(s, infos.Selection);
  };
  const auto propre = [](std::uint32_t s) { return WinSalle::Unite().Vue().Si(s)->EstExtraite != 0; };
  struct Cas {
    std::uint8_t mode;
    std::initializer_list<std::uint32_t> selection;
    bool sciences, a20, b12;
  };
  // Labo A selected stands for Sciences.
  for (const Cas& c : {Cas{0, {}, true, true, true}, Cas{2, {e.laboA}, false, true, true},
                       Cas{1, {e.a20}, false, true, false}, Cas{3, {e.laboA}, true, true, false}}) {
    selectionner(c.selection);
    WinExtra::ExtraireListe(6, c.mode);
    EXPECT_EQ(AS::EstExtraiteSalle(e.laboA), c.sciences) << int(c.mode);
    EXPECT_EQ(propre(e.sciences), c.sciences) << int(c.mode);
    EXPECT_EQ(propre(e.a20), c.a20) << int(c.mode);
    EXPECT_EQ(propre(e.b12), c.b12) << int(c.mode);
    // The rooms inside a group keep no flag of their own.
    for (std::uint32_t s : {e.labos, e.laboA, e.amphi}) EXPECT_FALSE(propre(s)) << int(c.mode);
  }
  Traces::ViderListe(infos.Selection);
}

}  // namespace
}  // namespace zem::tests
