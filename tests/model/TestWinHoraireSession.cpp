// The time labels of council sessions: one start and one end label per place
// of a session's day, their file records (old ones reading zero minutes as
// no label), the walk of a session's labels, the check and the dump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ConseilsDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "ParametresDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinReseau.h"
#include "store/FluxFichier.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace HSS = WinHoraireSession;

// Two sessions in a new base, so that a test can check that work on one leaves the labels of the
// other alone.
class HorairesSession : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle();
    session_ = SessionDeTest{.Ident = 4}.Creer();
    autre_ = SessionDeTest{.Ident = 6}.Creer();
    // The product is zero as soon as one number is zero, so one check covers both creations.
    ASSERT_NE(session_ * autre_, 0u);
  }
  // Fails a test that leaves a command behind it.
  void TearDown() override { EXPECT_TRUE(WinTraitement::Commandes().empty()); }
  // Fills the table's shared buffer and inserts it. The buffer is initialised first, otherwise
  // fields of the last record handled would go into the new one. False means the insertion was
  // refused, as for a second label at the same session, place and position.
  static bool Label(std::uint32_t session, std::uint32_t place, std::uint8_t position,
                    const char* libelle) {
    THoraireSession& h = *HSS::Unite().Tampon();
    HSS::InitialiserHoraireSession(h);
    h.SessionConseil = session;
    h.PlaceDansJour = place;
    h.PositionPlage = position;
    h.Libelle = libelle;
    return HSS::InsererHoraireSessionCourant();
  }
  // The labels of a session as "place/position=label", in record order.
  static std::vector<std::string> Labels(std::uint32_t session) {
    // A start label "8h00" at place 0 becomes "0/H_Debut=8h00".
    std::vector<std::string> l;
    HSS::ParcourirHorairesDeSession(session, [&] {
      l.push_back(HSS::TextePlaceDansJourHoraireSessionCourant() + "/" +
                  HSS::TextePositionPlageHoraireSessionCourant() + "=" +
                  HSS::LibelleHoraireSessionCourant());
      return false;
    });
    return l;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t session_ = 0, autre_ = 0;
};

TEST_F(HorairesSession, EachPlaceOfTheDayHasOneStartAndOneEndLabel) {
  // Five hours bound four places: place p runs from heures[p] to heures[p + 1], so the last index
  // used is 4.
  const char* heures[] = {"8h00", "9h00", "10h00", "11h00", "12h00"};
  for (std::uint32_t p = 0; p < 4; ++p) {
    ASSERT_TRUE(Label(session_, p, HSS::DebutDePlace, heures[p]));
    ASSERT_TRUE(Label(session_, p, HSS::FinDePlace, heures[p + 1]));
  }
  // Same place and position as a label above, but in another session: the session is part of what
  // must be unique.
  ASSERT_TRUE(Label(autre_, 0, HSS::DebutDePlace, "14h00"));
  // Place 2 already ends at "11h00"; the refusal leaves that label as it was, as the list below
  // shows.
  EXPECT_FALSE(Label(session_, 2, HSS::FinDePlace, "doublon"));
  EXPECT_EQ(Labels(session_),
            (std::vector<std::string>{"0/H_Debut=8h00", "0/H_Fin=9h00", "1/H_Debut=9h00",
                                      "1/H_Fin=10h00", "2/H_Debut=10h00", "2/H_Fin=11h00",
                                      "3/H_Debut=11h00", "3/H_Fin=12h00"}));
  ASSERT_TRUE(HSS::AllerAHoraireSession(session_, 3, HSS::FinDePlace));
  EXPECT_EQ(HSS::LibelleHoraireSessionCourant(), "12h00");
  EXPECT_FALSE(HSS::AllerAHoraireSession(session_, 4, HSS::DebutDePlace));
  // The labels of the current session, deleted through the walk.
  ASSERT_TRUE(WinSessionConseil::Unite().AllerA(session_));
  // "&& false" makes the callback answer false even when the deletion succeeds. The walk therefore
  // goes on and reaches all eight labels, though each is deleted while it is current.
  HSS::ParcourirHorairesDeSessionCourante(
      [] { return HSS::SupprimerHoraireSessionCourant(false) && false; });
  EXPECT_TRUE(Labels(session_).empty());
  EXPECT_EQ(Labels(autre_), (std::vector<std::string>{"0/H_Debut=14h00"}));
}

TEST_F(HorairesSession, TheLabelIsCutToSixCharactersUnderItsCommand) {
  CommandesDesModifications commandes;
  ASSERT_TRUE(Label(session_, 0, HSS::DebutDePlace, "8h00"));
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0}));  // no command of its own
  // The text has seven characters and the last one is dropped.
  ASSERT_TRUE(HSS::ModifierLibelleHoraireSessionCourant("08h00mn"));
  EXPECT_EQ(HSS::LibelleHoraireSessionCourant(), "08h00m");
  EXPECT_EQ(commandes.Prendre(), (std::vector<std::uint32_t>{0x80200204}));
  EXPECT_EQ(WinTraitement::NomCommande(0x80200204), "CM_MODIFIER_LIBELLE_HORAIRESESSION");
  EXPECT_EQ(WinTraitement::NomCommande(0x80200000), "CM_CREER_HORAIRESSESSION_PAR_DEFAUT");
}

TEST_F(HorairesSession, TheCurrentAndOldFileRecords) {
  const TDisposition& d = HSS::Unite().DispositionDe(V(12, 0, 9, 2));
  // Three numbers of 4 bytes, one byte for the position, then a length byte and 6 characters: 20
  // bytes without padding.
  ASSERT_EQ(d.Taille, 20u);
  OctetsArticle f(20);
  f.Entier(0, 11).Entier(4, 6).Entier(8, 3).Octet(12, 1).Texte(13, "16h30");
  THoraireSession r{};
  ASSERT_TRUE(HSS::Unite().Lire(d, f.data(), &r, 0x50, 0));
  // The file holds the session's Ident, 6, and the record holds its number.
  EXPECT_EQ(r.SessionConseil, autre_);
  EXPECT_EQ(r.PlaceDansJour, 3u);
  EXPECT_EQ(r.PositionPlage, 1u);
  EXPECT_EQ(r.Libelle.str(), "16h30");
  std::vector<std::uint8_t> ecrit(20, 0);
  ASSERT_TRUE(HSS::Unite().Ecrire(&r, ecrit.data(), 0, 1));
  // Writing turns the number back into the Ident, so the bytes come out as they went in.
  EXPECT_EQ(ecrit, f.Octets());
  f.Entier(4, 99);  // no session of that Ident: refused
  EXPECT_FALSE(HSS::Unite().Lire(d, f.data(), &r, 0, 0));

  // Before version 10: the session's place in the old file; a label of zero
  // minutes, with or without a leading "0", is no label.
  WinTranslation::CreerSiAbsent();
  // Place 1 of the old file is the one that leads to a session. The old label that names place 2
  // has no correspondence and is left out.
  ASSERT_TRUE(WinTranslation::MemoriserCorrespondance(
      WinSessionConseil::Unite().Handle(), 1, session_));
  struct Ancien {
    std::uint32_t ordinal, place;
    const char* libelle;
  };
  // The first two lose their text but keep their record. "10h00" is kept although it ends in
  // "0h00", and the fourth is dropped for want of a session: three records remain.
  const Ancien anciens[] = {{1, 0, "0h00"}, {1, 1, "00h00"}, {1, 2, "10h00"}, {2, 0, "9h00"}};
  std::vector<OctetsArticle> octets;
  for (const Ancien& a : anciens) {
    // The old record has no Ident, so each field lies 4 bytes earlier than in the current layout
    // and the size is 16.
    OctetsArticle o(16);
    o.Entier(0, a.ordinal).Entier(4, a.place).Octet(8, 0).Texte(9, a.libelle);
    octets.push_back(o);
  }
  LireAncienFormat(dossier_.fichier("Ancien.dat"), V(9, 5, 0, 0), octets,
                   [](TFluxFichier& flux, std::uint32_t n, bool stocker) {
                     HSS::LireHorairesSessionAncienFormat(flux, n, stocker);
                   });
  EXPECT_EQ(Labels(session_),
            (std::vector<std::string>{"0/H_Debut=", "1/H_Debut=", "2/H_Debut=10h00"}));
  EXPECT_EQ(HSS::NombreDHorairesSession(), 3u);
  WinTranslation::Liberer();
  EXPECT_TRUE(HSS::EstLibelleHeureZero("0h00"));
  EXPECT_TRUE(HSS::EstLibelleHeureZero("00h00"));
  // One or two leading zeros are recognised, three are not, and "0h30" has minutes that count.
  EXPECT_FALSE(HSS::EstLibelleHeureZero("000h00"));
  EXPECT_FALSE(HSS::EstLibelleHeureZero("0h30"));
}

TEST_F(HorairesSession, ALabelWhoseSessionIsGoneIsDeletedByTheCheck) {
  ASSERT_TRUE(Label(session_, 0, HSS::DebutDePlace, "8h00"));
  ASSERT_TRUE(Label(autre_, 0, 2, "9h00"));
  // Field 1 is not asked for, and the six others come out in the order of their numbers. The
  // session appears as its Ident, 6, and position 2 as H_Fin.
  EXPECT_EQ(HSS::DecrireHoraireSessionCourant({0, 2, 3, 4, 5, 6}, "", 0, true, false),
            "HoraireSession : N°2; Ident = 2; SessionConseil = 6; PlaceDansJour = 0; "
            "PositionPlage = H_Fin; Libelle = '9h00';");
  ASSERT_TRUE(WinSessionConseil::Unite().AllerA(autre_));
  // Deleted directly in the store, which leaves the session's label pointing to nothing.
  ASSERT_TRUE(Xi::Supprimer(WinSessionConseil::Unite().Handle()));
  // A default answer rather than a single one, since the check shows two messages.
  reponses_.ReponseParDefaut(mrOk);
  // A lost session cannot be found again, so the correction consists in deleting the label. The
  // other session's label stays, and the second check answers true.
  EXPECT_FALSE(HSS::VerifierTableHoraireSession(true, true));
  EXPECT_EQ(TextesAffiches(reponses_),
            (std::vector<std::string>{
                "NumeroSession incorrect pour le horaireSession HoraireSession : N°2;",
                "Correction impossible pour le horaireSession HoraireSession : N°2;"}));
  EXPECT_EQ(HSS::NombreDHorairesSession(), 1u);
  EXPECT_TRUE(HSS::VerifierTableHoraireSession(true, true));
}

}  // namespace
}  // namespace zem::tests
