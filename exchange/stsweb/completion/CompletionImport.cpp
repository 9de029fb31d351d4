#include "exchange/stsweb/completion/CompletionImport.h"

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/gep/import/conversion/ZemDeGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/stsweb/ArticleService.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/UniteTable.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinInfoPoids.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/Xi.h"
#include "ui/lists/WinColon.h"

namespace zem::CompletionImport {
namespace {

const Traduction::TTexte Textes[] = {
    {"CompletionImportConstructionBase", "Construction de la base"},
    {"CompletionImportGenerationCours", "Génération des cours"},
};

// A status of a step: an error is the completion's result; anything else
// is journaled, and what is meant for the user kept for the run's end.
bool Arreter(TImportExport& ie, PErreurStatut& s) {
  if (!s) return false;
  if (TErreurStatut::EstErreur(s.get()) || TErreurStatut::EstAbandon(s.get())) return true;
  ie.JournaliserStatut(s.get());
  if (TErreurStatut::EstPourUtilisateur(s.get())) ie.NoterPourUtilisateur(*s);
  s.reset();
  return false;
}

// The birth date the details the run kept give a teacher, which the
// conversion does not write (a date not read changes nothing; written only
// where it differs). The grade the conversion gives from the same details.
void DonnerNaissance(std::uint32_t professeur, const GEPStruc::TDetailsProfesseurGEP& d) {
  TTableDe<TProfesseur>& professeurs = WinProfesseur::Unite();
  if (d.DateNaissance != 0 && professeurs.Vue()[professeur].DateNaissance != d.DateNaissance)
    professeurs.Modifier(professeur, WinProfesseur::ChampDateNaissance, d.DateNaissance);
}

// Every teacher the conversion made or matched from a teacher the run
// imported, given the details the conversion leaves.
void DonnerDetailsNonConvertis() {
  void* stock = GEPStruc::StockGEP(GEPStruc::TStockGEP::DetailsProfesseur);
  if (!stock) return;
  std::vector<GEPStruc::TDetailsProfesseurGEP> details;
  Xi::TCurseurXi c(stock, 1);
  for (bool sur = c.Premier(); sur; sur = c.Suivant())
    details.push_back(*static_cast<const GEPStruc::TDetailsProfesseurGEP*>(c.Article()));
  TGardePosition garde(WinRelationProfesseurProfesseurGEP::Unite());
  for (const GEPStruc::TDetailsProfesseurGEP& d : details)
    if (WinRelationProfesseurProfesseurGEP::AllerALaRelationDeProfesseurGEP(d.ProfesseurGEP))
      DonnerNaissance(WinRelationProfesseurProfesseurGEP::Unite().Tampon()->Professeur, d);
}

// The national tables read become the base's records; the import makes its
// own courses from the services afterwards.
void TraduireFichiers() {
  const std::uint8_t sansCours = 0;
  ZemDeGEP::ConstruireBaseDepuisGEP(&sansCours);
  DonnerDetailsNonConvertis();
}

// The national data of the run's establishment came from STS-Web, which
// names the national system after it.
void MarquerOrigineSTS(TImportExport& ie) {
  if (WinEtablissement::AllerALEtablissement(ie.Etablissement))
    WinEtablissement::ModifierOrigineConstructionEtablissementCourant(WinEtablissement::OrigineSTS);
  GEPStruc::DefinirNomSourceGEP();
}

// The program's main window, none while no application runs (tests).
TApplicationZem* Application() {
  if (!TApplicationCorvane::Existe()) return nullptr;
  return dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance());
}

// The base and its subjects shown, as after an opening.
void AfficherBaseConstruite() {
  MultiFichier::FichiersZEM().SetCharge(NetBase::BaseCourante, true);
  if (TApplicationZem* a = Application(); a && a->GroupesDeTravail())
    a->AfficherAffichage("ZEM", "MAT", 0, "");
}

// The conversion, the courses and the principal teachers of modes 1 and 2,
// all of them into the run's establishment.
PErreurStatut ConstruireDonnees(TImportExport& ie) {
  const std::string systeme = " SCONET";
  PErreurStatut s;
  WinEtablissement::AllerALEtablissement(ie.Etablissement);
  const std::uint32_t etablissementImport = GEPdeDBF::EtablissementImport();
  GEPdeDBF::DefinirEtablissementImport(ie.Etablissement);
  Patience::ExecuterEnPatientant(
      Traduction::Traduire("FicBaseGep1StrTraductionFichiers") + systeme, &TraduireFichiers);
  Patience::ExecuterEnPatientant(Traduction::Traduire("CompletionImportGenerationCours"),
                                 [&] { s = GenererCours(ie); });
  GEPdeDBF::DefinirEtablissementImport(etablissementImport);
  if (Arreter(ie, s)) return s;
  s = ie.AffecterProfesseursPrincipaux();
  if (Arreter(ie, s)) return s;
  return nullptr;
}

}  // namespace

PErreurStatut GenererCours(TImportExport& ie) {
  WinPonderation::AllerALaPonderationParDefaut();
  PErreurStatut s;
  if (auto* services =
          dynamic_cast<TTableImportExportService*>(ie.TableDeClasse("TTableImportExportService")))
    s = services->GenererCours(ie);
  if (TErreurStatut::EstErreur(s.get())) return s;
  CompleterCours();
  return s;
}

void CompleterCours() {
  WinMAJRessource::MarquerToutesRessources();
  ZemDeGEP::ReclasserCours();
  UniteTable::SignalerBaseModifiee();
  // The weights of the classes' subjects follow the courses made.
  WinInfoPoids::MettreAJourRelationsClasseMatiere(false);
}

PErreurStatut ConstruireBase(TImportExport& ie) {
  GEPStruc::OperationGEP = GEPStruc::OperationPrevisionnel;
  PErreurStatut s;
  Patience::ExecuterEnPatientant(Traduction::Traduire("CompletionImportConstructionBase"), [&] {
    s = ConstruireDonnees(ie);
    if (s) return;
    // The forecast of the new base: its structures from the formations
    // read, then their services and the services' courses.
    WinStructurePRV::ConstruireStructures();
    WinServicePrev::ConstruireServices();
    WinCoursPrevisionnel::ConstruireCours();
  });
  if (s) return s;
  MarquerOrigineSTS(ie);
  AfficherBaseConstruite();
  WinFichier::EnregistrerBase();
  // A private establishment's groups have their contract, which their
  // lists then show.
  if (WinEtablissement::StatutEtablissementPrincipal() == 1)
    for (const std::uint8_t genre :
         {WinColon::GenreGroupes, static_cast<std::uint8_t>(WinColon::GenreGroupes + 1)})
      WinColon::AfficherColonne(genre, "ColGroupeContrat", true);
  return nullptr;
}

PErreurStatut ImporterDeuxiemeBase(TImportExport& ie) {
  GEPStruc::OperationGEP = GEPStruc::OperationDeuxiemeEtablissement;
  PErreurStatut s = ConstruireDonnees(ie);
  if (s) return s;
  MarquerOrigineSTS(ie);
  AfficherBaseConstruite();
  return nullptr;
}

PErreurStatut TerminerCorrespondances(TImportExport& ie) {
  GEPStruc::OperationGEP = GEPStruc::OperationCorrespondance;
  // The national services are matched by the GEP exchange's own run; this
  // one matches the records alone.
  const bool avecServices = VizDeGEP::AvecServices;
  VizDeGEP::AvecServices = false;
  VizDeGEP::EtablirCorrespondances();
  VizDeGEP::AvecServices = avecServices;
  MarquerOrigineSTS(ie);
  if (TApplicationZem* a = Application();
      a && a->GroupesDeTravail() && a->GroupesDeTravail()->EstGroupeCourant("GEP"))
    a->AfficherAffichage("GEP", "", 0, "");
  return nullptr;
}

std::function<void()> ViderTablesNationales() {
  // Emptying gives the tables new stores, which the stores' journal does not
  // undo: the national layer's own snapshot does.
  auto avant = std::make_shared<GEPStruc::TEtatAvantLectureGEP>();
  GEPStruc::ViderTablesGEP(GEPStruc::OperationCorrespondance);
  return [avant] { avant->Rendre(); };
}

PErreurStatut Completer(TImportExport& ie) {
  switch (ie.Mode) {
    case 1: return ConstruireBase(ie);
    case 2: return ImporterDeuxiemeBase(ie);
    case 3: return TerminerCorrespondances(ie);
    default: return nullptr;
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ImportExport::Services.Completer = &Completer;
  ImportExport::Services.ViderTablesNationales = &ViderTablesNationales;
}

void Finaliser() {
  ImportExport::Services.Completer = nullptr;
  ImportExport::Services.ViderTablesNationales = nullptr;
}

}  // namespace zem::CompletionImport
