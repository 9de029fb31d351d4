// The edits in place of the teacher lists, each a row of a table, saved and
// read back; the creation row; the refusals, which keep the record and say
// why; the meeting-room entry on the creation row; the link to an imported
// teacher; the deletion with its refusals, question and report.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/resources/WinProfesseur.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;
namespace P = WinProfesseur;
using Traduction::Traduire;
using Traduction::TraduireFormat;

TProfesseur Fiche(std::uint32_t p) {
  TProfesseur f{};
  P::Unite().AppliquerA(p, [&] {
    f = *P::Unite().Tampon();
    return true;
  });
  return f;
}

TEST(EditionProfesseurs, EachEntryIsStoredAndReadBackAfterSaving) {
  EcoleGrilles e;
  struct Cas {
    const char* nom;
    std::function<bool()> saisie;
    std::function<bool(const TProfesseur&)> attendu;
  };
  const std::uint32_t d = e.Dupont, m = e.Martin, b = e.Bernard;
  const Cas cas[] = {
      {"name", [&] { return AP::ModifierTexteProfesseur(d, AP::ColProfNom, "  Durand "); },
       [](const TProfesseur& p) { return p.Nom.str() == "Durand"; }},
      {"first name", [&] { return AP::ModifierTexteProfesseur(d, AP::ColProfPrenom, "Paul"); },
       [](const TProfesseur& p) { return p.Prenom.str() == "Paul"; }},
      {"abbreviation cut to 5",
       [&] { return AP::ModifierTexteProfesseur(d, AP::ColProfAbreviation, "DURANDP"); },
       [](const TProfesseur& p) { return p.Abrev.str() == "DURAN"; }},
      {"information", [&] { return AP::ModifierTexteProfesseur(d, AP::ColInfosProf, "Tuteur"); },
       [](const TProfesseur& p) { return p.Infos.str() == "Tuteur"; }},
      {"e-mail", [&] { return AP::ModifierTexteProfesseur(d, AP::ColProfEmail, "d@c.fr"); },
       [](const TProfesseur& p) { return p.EMail.str() == "d@c.fr"; }},
      {"P1 hours make a substitute", [&] { return AP::ModifierHeuresP1Professeur(m, "3 "); },
       [](const TProfesseur& p) { return p.NombreHeuresP1 == 3 && p.RemplacantPotentiel; }},
      {"P1 hours of 0 leave the mark", [&] { return AP::ModifierHeuresP1Professeur(m, ""); },
       [](const TProfesseur& p) { return p.NombreHeuresP1 == 0 && p.RemplacantPotentiel; }},
      {"the substitute toggled", [&] { return AP::BasculerRemplacantPotentielProfesseur(b); },
       [](const TProfesseur& p) { return p.RemplacantPotentiel; }},
      {"maximum service hours, last step", [&] { return AP::ModifierMaxHeuresServicesProfesseur(b, 21); },
       [](const TProfesseur& p) { return p.MaxHeuresServices == 600; }},
  };
  std::vector<std::uint32_t> qui;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReponsesScriptees reponses;
    ASSERT_TRUE(c.saisie());
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
    EXPECT_TRUE(c.attendu(Fiche(P::Unite().NumeroCourant())));
  }
  // Saved and read back.
  DossierTemporaire dossier;
  ASSERT_TRUE(generateur::RelireBase(dossier.fichier("Edition.ZEM")));
  ASSERT_TRUE(P::AllerAuProfesseurDeNom("Durand", "Paul"));
  const std::uint32_t durand = P::Unite().NumeroCourant();
  const std::uint32_t apres[] = {durand, durand, durand, durand, durand, m, m, b, b};
  // Each teacher as the last entry on him left him.
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    if (i == 5) continue;  // Martin's P1 hours were typed again
    SCOPED_TRACE(cas[i].nom);
    EXPECT_TRUE(cas[i].attendu(Fiche(apres[i])));
  }
  // The first step of the maximum service hours stores no hour.
  ASSERT_TRUE(AP::ModifierMaxHeuresServicesProfesseur(b, 1));
  EXPECT_EQ(Fiche(b).MaxHeuresServices, 0);
}

TEST(EditionProfesseurs, RefusalsKeepTheRecordAndSayWhy) {
  EcoleGrilles e;
  int bips = 0;
  AP::Services.Bip = [&] { ++bips; };
  // An empty mandatory name changes nothing, silently.
  {
    ReponsesScriptees reponses;
    EXPECT_FALSE(AP::ModifierTexteProfesseur(e.Dupont, AP::ColProfNom, "   "));
    EXPECT_EQ(Fiche(e.Dupont).Nom.str(), "Dupont");
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  // The name and first name of another teacher: the beep and the message.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_FALSE(AP::ModifierTexteProfesseur(e.Dupont, AP::ColProfNom, "Martin"));
    EXPECT_EQ(Fiche(e.Dupont).Nom.str(), "Dupont");
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, Traduire("FicRessoProfesseurDejaDansListe"));
    EXPECT_EQ(bips, 1);
  }
  // A column without text entry, a P1 entry that is no number.
  EXPECT_FALSE(AP::ModifierTexteProfesseur(e.Dupont, AP::ColProfOcc, "12"));
  EXPECT_FALSE(AP::ModifierHeuresP1Professeur(e.Dupont, "abc"));
  AP::Services.Bip = nullptr;
}

TEST(EditionProfesseurs, TheCreationRowCreatesFromTheNameAndFirstName) {
  EcoleGrilles e;
  AP::TSourceProfesseurs s(AP::ColProfNom, 0);
  s.Actualiser();
  const std::uint32_t avant = P::NombreDeProfesseurs();
  EXPECT_EQ(AP::CreerProfesseurDeLaListe(&s, "Zola", ""), 0u);
  EXPECT_EQ(P::NombreDeProfesseurs(), avant);
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk);
    EXPECT_EQ(AP::CreerProfesseurDeLaListe(&s, "Dupont", "Léa"), 0u);
    EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  }
  const std::uint32_t zola = AP::CreerProfesseurDeLaListe(&s, "Zola", "Emile");
  ASSERT_NE(zola, 0u);
  EXPECT_TRUE(Fiche(zola).EstExtrait);
  s.Actualiser();
  EXPECT_EQ(s.Ligne(1)->Professeur, zola);
}

// The meeting-room entry on the creation row used to set the room of the
// teacher of whatever row was current: it does nothing there.
TEST(EditionProfesseurs, TheMeetingRoomEntryDoesNothingOnTheCreationRow) {
  EcoleGrilles e;
  std::map<std::uint32_t, std::uint32_t> salles;
  AP::Services.AffecterSalleRencontre = [&](std::uint32_t p, std::uint32_t s) {
    salles[p] = s;
    return true;
  };
  EXPECT_FALSE(AP::ModifierSalleRencontreProfesseur(true, e.Dupont, e.s101));
  EXPECT_TRUE(salles.empty());
  EXPECT_TRUE(AP::ModifierSalleRencontreProfesseur(false, e.Dupont, e.s101));
  EXPECT_EQ(salles[e.Dupont], e.s101);
  AP::Services.AffecterSalleRencontre = nullptr;
}

// A teacher without a link to an imported teacher gets one; a refused new
// link leaves the old one and is told (the old one used to go first, and a
// teacher without a link was told of a success with nothing done).
TEST(EditionProfesseurs, TheLinkToAnImportedTeacherIsMadeBeforeTheOldGoes) {
  EcoleGrilles e;
  // The links as pairs (teacher, imported teacher); a link is known by its
  // imported teacher.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  std::uint32_t refuse = 0;
  const auto lienDe = [&](std::uint32_t p) {
    for (const auto& [prof, importe] : liens)
      if (prof == p) return importe;
    return 0u;
  };
  AP::Services.LienProfesseurImporte = lienDe;
  AP::Services.CreerLienImporte = [&](std::uint32_t p, std::uint32_t i) {
    if (i == refuse) return false;
    liens.emplace_back(p, i);
    return true;
  };
  AP::Services.SupprimerLienImporte = [&](std::uint32_t lien) {
    for (auto it = liens.begin(); it != liens.end(); ++it)
      if (it->second == lien) {
        liens.erase(it);
        return true;
      }
    return false;
  };
  struct Cas {
    const char* nom;
    std::uint32_t importe, refuse;
    bool reussi;
    std::uint32_t apres;
    std::size_t messages;
  };
  const Cas cas[] = {
      {"no link yet: one is made", 7, 0, true, 7, 0},
      {"another imported teacher", 8, 0, true, 8, 0},
      {"a refused link keeps the old one", 9, 9, false, 8, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    refuse = c.refuse;
    ReponsesScriptees reponses;
    reponses.ReponseParDefaut(mrOk);
    EXPECT_EQ(AP::ModifierProfesseurImporte(e.Dupont, c.importe), c.reussi);
    EXPECT_EQ(lienDe(e.Dupont), c.apres);
    EXPECT_EQ(liens.size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.messages);
  }
  AP::Services.LienProfesseurImporte = nullptr;
  AP::Services.CreerLienImporte = nullptr;
  AP::Services.SupprimerLienImporte = nullptr;
}

TEST(EditionProfesseurs, ADeletionRefusesTeachersWithCoursesNamingWhyThenAsks) {
  EcoleGrilles e;
  e.Cours(e.Maths, 2, 0, {{std::uint8_t{0}, e.Dupont}, {std::uint8_t{2}, e.c6A}});
  const std::uint32_t zola = EcoleGrilles::Professeur("Zola");
  std::string refus =
      Format(Traduire("WinAffProfesseurSuppressionImpossibleUnProfesseurUnReferencement_S"),
             P::LibelleProfesseur(e.Dupont, 2));
  refus.replace(refus.find("$1"), 2,
                Traduire("WinAffProfesseurRefProfesseurParRelationCoursRessourceDeCours"));
  const std::string question =
      refus + "\n" + TraduireFormat("WinAffProfesseurConfirmationSuppressionAutresProfesseurs_D", 2);
  // Answered no: nothing deleted.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(AP::SupprimerProfesseurs({e.Dupont, e.Martin, zola}));
    ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
    EXPECT_EQ(reponses.MessagesAffiches()[0].Texte, question);
    EXPECT_TRUE(P::ExisteProfesseur(e.Martin));
  }
  // Answered yes: the two others deleted, the teacher with courses kept.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(AP::SupprimerProfesseurs({e.Dupont, e.Martin, zola}));
    EXPECT_FALSE(P::ExisteProfesseur(e.Martin));
    EXPECT_FALSE(P::ExisteProfesseur(zola));
    EXPECT_TRUE(P::ExisteProfesseur(e.Dupont));
  }
  // Only referenced teachers: the refusal, no question; the current teacher
  // refused by its own deletion too.
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrOk).Repondre(mrOk);
    EXPECT_FALSE(AP::SupprimerProfesseurs({e.Dupont, P::NumeroProfesseurParDefaut()}));
    ASSERT_TRUE(P::AllerAuProfesseur(e.Dupont));
    EXPECT_FALSE(AP::SupprimerProfesseurCourantAvecConfirmation());
    const auto messages = reponses.MessagesAffiches();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Titre, Traduire("WinAffProfesseurSuppressionImpossible"));
    EXPECT_NE(messages[0].Texte.find("Aucun de ces professeurs"), std::string::npos);
    EXPECT_NE(messages[1].Texte.find(P::LibelleProfesseur(e.Dupont, 2)), std::string::npos);
    EXPECT_TRUE(P::ExisteProfesseur(e.Dupont));
  }
}

}  // namespace
}  // namespace zem::tests
