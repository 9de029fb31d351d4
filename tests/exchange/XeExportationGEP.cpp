// The exports to GEP and to PROSEC run by the export driver on a base built
// from the generated collège's GEP folder: the files the GEP writer puts in
// the destination, read back with the dBase reader against the columns of
// their layout; a base whose GEP data are of a version GEP no longer reads
// refused, before and after the base is saved and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseCollegeGEP.h"
#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/objectmodel/dbase/DBase.h"
#include "exchange/text/WinExportation.h"
#include "features/services/WinServi.h"
#include "framework/Traduction.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinReseau.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace E = WinExportation;
namespace fs = std::filesystem;

using TFichiersAttendus = std::vector<std::pair<std::string, std::vector<DBFDeVIZ::TColonneGEP>>>;

// The files of an export kind at a GEP format, with their columns.
TFichiersAttendus FichiersAttendus(std::uint8_t genre, std::uint8_t format) {
  TFichiersAttendus f = {{"Y_GRO.DBF", DBFDeVIZ::ColonnesGRO(genre, format)},
                         {"Y_GPD.DBF", DBFDeVIZ::ColonnesGPD(genre, format)},
                         {"Y_SAL.DBF", DBFDeVIZ::ColonnesSAL()}};
  if (genre == E::GenrePROSEC) {
    f.emplace_back("Y_COU.DBF", DBFDeVIZ::ColonnesCOU5());
    return f;
  }
  f.emplace_back("Y_ALT.DBF", DBFDeVIZ::ColonnesALT(format));
  f.emplace_back("Y_MEN.DBF", DBFDeVIZ::ColonnesMEN(format));
  f.emplace_back("Y_COU.DBF", DBFDeVIZ::ColonnesCOU(format));
  if (format == 7) {
    f.emplace_back("Y_PPD.DBF", DBFDeVIZ::ColonnesPPD());
    f.emplace_back("Y_VSD.DBF", DBFDeVIZ::ColonnesVSD());
  }
  return f;
}

// The folder holds exactly those files, each with its columns in order and
// records in "Y_COU.DBF".
void VerifierFichiers(const fs::path& dossier, const TFichiersAttendus& attendus) {
  std::set<std::string> presents, noms;
  for (const auto& e : fs::directory_iterator(dossier)) presents.insert(e.path().filename().string());
  for (const auto& [nom, colonnes] : attendus) noms.insert(nom);
  EXPECT_EQ(presents, noms);
  for (const auto& [nom, colonnes] : attendus) {
    SCOPED_TRACE(nom);
    TFichierDBase d;
    ASSERT_TRUE(DBase::OuvrirDBase((dossier / nom).string(), d));
    ASSERT_EQ(d.Champs.size(), colonnes.size());
    for (std::size_t i = 0; i < colonnes.size(); ++i) {
      EXPECT_EQ(d.Champs[i].Nom(), colonnes[i].Nom) << i;
      EXPECT_EQ(d.Champs[i].Type(), colonnes[i].Type) << colonnes[i].Nom;
      EXPECT_EQ(d.Champs[i].Longueur(), colonnes[i].Longueur) << colonnes[i].Nom;
      EXPECT_EQ(d.Champs[i].Decimales(), colonnes[i].Decimales) << colonnes[i].Nom;
    }
    if (nom == "Y_COU.DBF") {
      EXPECT_GT(d.EnTete.NombreEnregistrements, 0u);
    }
    DBase::FermerDBase(d);
  }
}

class ExportationGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
    std::string erreur;
    ASSERT_TRUE(ConstruireBaseDuDossierGEPDuCollege(dossier_.chemin().string(), erreur)) << erreur;
    // The closing messages of the writer answered OK.
    reponses_.ReponseParDefaut(mrOk);
  }
  void TearDown() override {
    GEPStruc::DispositionGEP = GEPStruc::DispositionComplete;
    VizDeGEP::AvecServices = false;
    WinServi::LibererServicesGEP();
    generateur::LibererBase(0);
    NetBase::BaseCourante = 0;
  }
  // The driver of the target over the main establishment into a folder of
  // its own (no window): the folder.
  fs::path Exporter(std::uint8_t genre, const std::string& nom) {
    const fs::path sortie = dossier_.chemin() / nom;
    fs::create_directories(sortie);
    TExportation e(genre);
    e.DefinirEtablissement(static_cast<std::int32_t>(WinEtablissement::NumeroEtablissementPrincipal()));
    e.Dossier = sortie.string() + "/";
    e.Executer();
    return sortie;
  }
  static std::string Refus() {
    return Traduction::TraduireFormat("WinExportationGEPDonneesNonConformes", std::string("GEP"), "\r\n",
                                      std::string("GEP"));
  }
  // The refusal among the messages shown from the one of rank `depuis`.
  bool Refuse(std::size_t depuis = 0) const {
    const auto messages = reponses_.MessagesAffiches();
    for (std::size_t i = depuis; i < messages.size(); ++i)
      if (messages[i].Texte == Refus()) return true;
    return false;
  }

  DossierTemporaire dossier_;
  ReponsesScriptees reponses_;
};

// A base built from GEP carries the format of its folder: GEP and PROSEC
// take it, each writing the files of its kind.
TEST_F(ExportationGEP, GEPAndPROSECWriteTheirFilesThroughTheDriver) {
  const std::uint8_t format = WinPreference::InfosBaseCourante().FormatGEP;
  ASSERT_TRUE(format == 5 || format == 7) << int(format);
  // One course placed at Monday's first place, so that GEP gets its places.
  bool place = false;
  for (auto c = WinCours::Unite().Vue().Curseur(0); !place && c.Suivant();)
    if (c->StatutCours == WinCours::Enseignement && c->Parente != WinCours::CoursFils) {
      ASSERT_TRUE(WinCours::Unite().AllerA(c.Numero()));
      WinCours::Unite().Tampon()->Etat = WinCours::Pose;
      WinCours::Unite().Tampon()->Place = 0;
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      place = true;
    }
  ASSERT_TRUE(place);
  for (const std::uint8_t genre : {E::GenreGEP, E::GenrePROSEC}) {
    SCOPED_TRACE(int(genre));
    const fs::path sortie = Exporter(genre, genre == E::GenreGEP ? "GEP" : "PROSEC");
    EXPECT_FALSE(Refuse());
    EXPECT_EQ(GEPStruc::DispositionGEP, genre);
    VerifierFichiers(sortie, FichiersAttendus(genre, format));
  }
}

// The format is kept with the base: saved and opened again, a base built
// from GEP still exports, and one whose format is 4 is still refused with
// nothing written.
TEST_F(ExportationGEP, TheFormatOfTheBaseDecidesAndIsKeptWhenTheBaseIsSavedAndOpenedAgain) {
  const std::uint8_t construit = WinPreference::InfosBaseCourante().FormatGEP;
  struct Cas {
    const char* quoi;
    std::uint8_t format;
    bool rouvrir;
    bool accepte;
  };
  const Cas cas[] = {
      {"built from GEP", construit, false, true},
      {"built from GEP, reopened", construit, true, true},
      {"format 4", 4, false, false},
      {"format 4, reopened", 4, true, false},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    WinPreference::InfosBaseCourante().FormatGEP = c.format;
    if (c.rouvrir) {
      ASSERT_TRUE(generateur::RelireBase(dossier_.fichier("College.ZEM")));
      EXPECT_EQ(WinPreference::InfosBaseCourante().FormatGEP, c.format);
    }
    for (const std::uint8_t genre : {E::GenreGEP, E::GenrePROSEC}) {
      SCOPED_TRACE(int(genre));
      const std::size_t depuis = reponses_.MessagesAffiches().size();
      const fs::path sortie = Exporter(genre, "sortie" + std::to_string(++n));
      EXPECT_EQ(Refuse(depuis), !c.accepte);
      EXPECT_EQ(fs::is_empty(sortie), !c.accepte);
    }
  }
}

// Without a link of the establishment's GEP subjects to their formations,
// GEP is warned that the services may be incomplete, and the files are
// written all the same; PROSEC is not concerned.
TEST_F(ExportationGEP, WithoutLinksOfSubjectsToFormationsGEPWarnsAndGoesOn) {
  namespace RM = WinRelationMatiereMEFGEP;
  const std::string nom = "GEP";
  const std::string avertissement =
      Traduction::TraduireFormat("WinExportationAvertissementExportGEPMatiereMEF", nom) + "\r\n" +
      Traduction::TraduireFormat("WinExportationAvertissementExportGEPMatiereMEF2", nom);
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_GT(RM::NombreDeRelationsMatiereMEFGEPDEtablissement(principal), 0u);
  struct Cas {
    const char* quoi;
    std::uint8_t genre;
    bool sansLiens;
    bool averti;
  };
  const Cas cas[] = {
      {"GEP, links kept", E::GenreGEP, false, false},
      {"GEP, no link", E::GenreGEP, true, true},
      {"PROSEC, no link", E::GenrePROSEC, true, false},
  };
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    if (c.sansLiens) {
      std::vector<std::uint32_t> liens;
      for (auto l = RM::Unite().Vue().Curseur(0); l.Suivant();) liens.push_back(l.Numero());
      for (std::uint32_t l : liens) ASSERT_TRUE(RM::Unite().Supprimer(l, true));
      ASSERT_EQ(RM::NombreDeRelationsMatiereMEFGEPDEtablissement(principal), 0u);
    }
    const std::size_t depuis = reponses_.MessagesAffiches().size();
    const fs::path sortie = Exporter(c.genre, "averti" + std::to_string(++n));
    const auto messages = reponses_.MessagesAffiches();
    const auto premier = messages.begin() + static_cast<std::ptrdiff_t>(depuis);
    EXPECT_EQ(std::count_if(premier, messages.end(), [&](const auto& m) { return m.Texte == avertissement; }),
              c.averti ? 1 : 0);
    EXPECT_TRUE(fs::exists(sortie / "Y_GRO.DBF"));
  }
}

}  // namespace
}  // namespace zem::tests
