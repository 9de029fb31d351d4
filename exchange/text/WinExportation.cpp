/*
 * Runs the exports to VS 5.8.9, GEP, PROSEC, TAMREL and Charlemagne. Executer takes each one along
 * the same path: check the base, settle weeks and period, ask for a destination unless Dossier is
 * already filled, then branch on the kind. The branches work on the open base itself, so scope
 * objects undo the deployed courses, the displayed period and the table positions in reverse order
 * of declaration. Dialogs and the writing of the GEP files are reached through the Services hooks.
 * Automatic TAMREL exports derive folders from the base's settings and send each through the same
 * path without a dialog.
 */
#include "exchange/text/WinExportation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "framework/ApplicationCorvane.h"
#include "exchange/text/EcritureVS589.h"
#include "exchange/text/ExportCharlemagne.h"
#include "exchange/text/WinExpor.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/text/Zem2DBase.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patienc2.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinAffDomaine.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBases.h"

namespace zem {
namespace {

namespace R = WinRelationCoursRessource;
using namespace WinExportation;

// The %s marks are filled in order by the TraduireFormat calls below, so a reworded text must keep
// their number and order: WinExportationFichierNonEcrit takes the file, a line break, then the
// reason.
const Traduction::TTexte TextesExportation[] = {
    {"WinExportationTitreVS589", "Exportation vers VS 5.8.9"},
    {"WinExportationTitreGEP", "Exportation vers GEP"},
    {"WinExportationTitrePROSEC", "Exportation vers PROSEC"},
    {"WinExportationTitreTamrel", "Exportation vers TAMREL"},
    {"WinExportationTitreCharlemagne", "Exportation vers Charlemagne"},
    {"WinExportationAttentionCoursPlaces",
     "Attention : la grille compte plus de 12 heures par jour ; les cours placés au-delà de la 12e "
     "heure ne seront pas lus correctement."},
    {"WinExportationGepConvertir30Ou1H",
     "L'exportation est impossible : la base compte 3 places par heure ou plus.%sConvertissez la "
     "grille en places de 30 minutes ou d'une heure avant d'exporter."},
    {"WinExportationGEPDonneesNonConformes",
     "L'exportation est impossible : la base n'a pas été construite à partir de données %s "
     "conformes.%sImportez d'abord les données de %s."},
    {"WinExportationExportationImpossible", "Exportation impossible"},
    {"WinExportationGroupeAPlusDe10Composantes",
     "Un groupe compte plus de 10 classes ou parties de classe."},
    {"WinExportationCoursSansProfesseur", "Un cours n'a pas de professeur."},
    {"WinExportationCoursPlus1Professeur", "Un cours a plus d'un professeur."},
    {"WinExportationCoursAvecGroupeDeProfesseur",
     "Un cours a un professeur qui représente plusieurs personnes."},
    {"WinExportationCoursPlus1Salle", "Un cours a plus d'une salle."},
    {"WinExportationCoursAvecGroupesDeSAlles",
     "Un cours a une salle sur une partie de ses semaines seulement."},
    {"WinExportationAvertissementExportGEPMatiereMEF",
     "Aucune matière de l'établissement n'est reliée à une formation dans les données de %s."},
    {"WinExportationAvertissementExportGEPMatiereMEF2",
     "Les services exportés vers %s risquent d'être incomplets."},
    {"WinExportationRelationsMatieresExportBaseVS589EnCours", "Exportation vers VS 5.8.9 en cours..."},
    {"WinExportationRelationsMatieresGenerationBaseNotesEnCours",
     "Génération de la base de notes en cours... %s"},
    {"WinExportationPreparationDonnees", "Préparation des données"},
    {"WinExportationEcriture", "Ecriture des fichiers"},
    {"WinExportationFichierNonEcrit", "Le fichier %s n'a pas pu être écrit.%s%s"},
    {"FicExportationBtnExporter", "Exporter"},
    {"FicExportationFichiersTexte", "Fichiers texte (*.txt)|*.TXT"},
    {"EcranPrincipalAutoTamrelRepInexistant",
     "Le dossier %s de l'export automatisé vers TAMREL n'existe pas : l'export n'a pas été fait."},
    {"EcranPrincipalAutoTamrelTitreRepInexistant", "Export automatisé vers TAMREL"},
};

// Shows a message with the OK button alone; the buttons are passed as a set of bits. Nothing is
// asked, so the caller alone decides whether the export goes on.
void InformationExportation(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

void SignalerFichier(const std::string& fichier, const std::string& raison) {
  InformationExportation(Traduction::TraduireFormat("WinExportationFichierNonEcrit", fichier, "\r\n", raison),
              Traduction::Traduire("WinExportationExportationImpossible"));
}

// An empty name is refused before any conversion to a path. The form of is_directory with an error
// code makes an unreachable drive read as false instead of throwing.
bool DossierExiste(const std::string& dossier) {
  std::error_code e;
  return !dossier.empty() && std::filesystem::is_directory(FIO::VersChemin(dossier), e);
}

std::string DossierBase() { return FIO::Dossier(NetBases::FichierCourant); }

// The name of the national management system.
std::string NomSysteme() {
  // Every origin other than 2 is named GEP.
  return WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2 ? "SCONET" : "GEP";
}

// The GEP data the base was built from are of a version the exports write
// back: format 5 ("9.02") or 7 ("13.01") of the folder last read.
bool DonneesGEPExportables(std::uint8_t formatGEP) { return formatGEP == 5 || formatGEP == 7; }

// The links of a genre of a course whose weeks meet the set.
std::vector<const TRelationCoursRessource*> LiensExportPendant(std::uint32_t cours, std::uint8_t genre,
                                                         const TypeDomaineHebdomadaire& semaines) {
  // The result holds pointers into the table's records, not copies, so it is meant to be used at
  // once, before the links change. A link number without a record is passed over.
  std::vector<const TRelationCoursRessource*> r;
  const auto vue = R::Unite().Vue();
  for (std::uint32_t l : R::RelationsDuCours(cours, genre))
    if (const TRelationCoursRessource* x = vue.Si(l); x && !(x->DomaineRelation * semaines).Vide())
      r.push_back(x);
  return r;
}

std::vector<std::uint32_t> EnOrdreDesNumeros(TUniteTable& unite) {
  // Sorting by record number makes a check on an unchanged base report the same first anomaly each
  // time. The list is a copy, so the caller may move the unit while going through it.
  std::vector<std::uint32_t> n = unite.NumerosDansLOrdre(1);
  std::sort(n.begin(), n.end());
  return n;
}

// The displayed period and week sets, given back at the end of a scope.
class TGardePeriodeAffichee {
 public:
  TGardePeriodeAffichee()
      : periode_(WinDomaine::PeriodeSelectionnee),
        selectionnees_(WinDomaine::SemainesSelectionnees),
        courants_(WinDomaine::DomainesCourants) {}
  ~TGardePeriodeAffichee() {
    WinDomaine::PeriodeSelectionnee = periode_;
    WinDomaine::SemainesSelectionnees = selectionnees_;
    WinDomaine::DomainesCourants = courants_;
  }
  TGardePeriodeAffichee(const TGardePeriodeAffichee&) = delete;
  TGardePeriodeAffichee& operator=(const TGardePeriodeAffichee&) = delete;

 private:
  std::uint32_t periode_;
  TypeDomaineHebdomadaire selectionnees_;
  std::array<TypeDomaineHebdomadaire, 3> courants_;
};

// The complex courses deployed for the time of a scope, and the displayed
// period's visibility given back with the courses compacted, whatever ends
// the scope.
class TDeploiement {
 public:
  TDeploiement(bool restreindre) { WinExpor::DeployerCoursComplexes(true, restreindre); }
  ~TDeploiement() {
    WinAffDomaine::ActualiserVisibiliteDesCours();
    WinExpor::RecompacterCours();
  }
  TDeploiement(const TDeploiement&) = delete;
  TDeploiement& operator=(const TDeploiement&) = delete;
};

void Rafraichir() { WinAffichage::ActualiserAffichage(true, 1, 1, 0); }

}  // namespace

TExportation::TExportation(std::uint8_t genre) : Genre(genre) {
  Semaines = WinDomaine::SemainesSelectionnees;
  Periode = WinDomaine::PeriodeSelectionnee;
  // Not a member but a variable of the namespace: it keeps the kind of the last object built until
  // another is built or Initialiser puts it back to 0.
  GenreTraitementGEP = genre;
}

void TExportation::DefinirEtablissement(std::int32_t numero) {
  Etablissement = numero;
  // A base with a single establishment is never filtered, even when a number is given.
  RestreindreAEtablissement = numero != TousLesEtablissements && WinEtablissement::EstMultiEtablissement();
}

void TExportation::Executer() {
  if (!Verifier()) return;
  // Settled before the destination is asked, since the export window receives this object.
  DefinirPeriode();
  // A folder set beforehand skips the dialog; this is how the automatic exports run unattended. A
  // cancelled choice ends the run without a message.
  if (Dossier.empty() && !ChoisirDestination()) return;
  switch (Genre) {
    case GenreVS589: ExporterVS589(); break;
    case GenreGEP:
    case GenrePROSEC: ExporterGEP(); break;
    case GenreTamrel: ExporterTamrel(); break;
    case GenreCharlemagne: ExporterCharlemagne(); break;
    default: break;
  }
}

bool TExportation::Verifier() {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // Message and verdict are kept apart: a long day only warns, the other cases also refuse. A
  // later test replaces an earlier message, so the user sees one at most. No test here concerns
  // TAMREL or Charlemagne.
  std::string message;
  bool accepte = true;
  // The divisor is tested first. With 2 places an hour, 26 places a day make 13 hours and warn,
  // while 24 make 12 and do not.
  if (Genre == GenreGEP && b.PlacesParHeure > 0 && b.PlacesParJour / b.PlacesParHeure > 12)
    message = Traduction::Traduire("WinExportationAttentionCoursPlaces");
  // Grids of 1 or 2 places an hour pass; from 3 on the export is refused.
  if ((Genre == GenreVS589 || Genre == GenreGEP) && b.PlacesParHeure >= 3) {
    message = Traduction::TraduireFormat("WinExportationGepConvertir30Ou1H", "\r\n");
    accepte = false;
  }
  if (Genre == GenreGEP || Genre == GenrePROSEC) {
    std::string date;
    {
      // Reading the date moves the current establishment, which the guard puts back at the end of
      // the block.
      TGardePosition position(WinEtablissement::Unite());
      WinEtablissement::AllerALEtablissementPrincipal();
      date = WinEtablissement::DateFichiersGEPEtablissementCourant("yyyymmdd");
    }
    // Both are required: dated GEP files on the principal establishment and one of the two formats
    // that can be written back.
    if (date.empty() || !DonneesGEPExportables(b.FormatGEP)) {
      const std::string nom = NomSysteme();
      message = Traduction::TraduireFormat("WinExportationGEPDonneesNonConformes", nom, "\r\n", nom);
      accepte = false;
    }
  }
  if (!message.empty()) InformationExportation(message);
  return accepte;
}

void TExportation::DefinirPeriode() {
  // These kinds follow the selection as it stands now, which may have changed since the
  // constructor read it. GEP and TAMREL take the whole year instead, and Charlemagne keeps the
  // constructor's values.
  if (Genre == GenreVS589 || Genre == GenrePROSEC) {
    Semaines = WinDomaine::SemainesSelectionnees;
    Periode = WinDomaine::PeriodeSelectionnee;
  } else if (Genre == GenreGEP || Genre == GenreTamrel) {
    Semaines = WinDomaine::AnneeComplete;
    Periode = WinPeriode::NumeroPeriodeAnneeComplete();
  }
}

bool TExportation::ChoisirDestination() {
  // With fewer than two periods there is none to choose, so VS 5.8.9 and Charlemagne go straight
  // to a plain folder or file dialog. The other kinds go through the export window in every case.
  AvecPeriodes = WinPeriode::Unite().Nombre() >= 2;
  if (!AvecPeriodes && Genre == GenreVS589) {
    // A hook that nobody has filled counts as a cancelled dialog: the test prevents the call of an
    // empty function and the export stops there.
    if (!Services.ChoisirRepertoire) return false;
    const auto d = Services.ChoisirRepertoire(DestinationParDefaut(), Titre(),
                                              Traduction::Traduire("FicExportationBtnExporter"));
    if (!d) return false;
    Dossier = *d;
    return true;
  }
  if (!AvecPeriodes && Genre == GenreCharlemagne) {
    if (!Services.ChoisirFichierAEnregistrer) return false;
    const auto f = Services.ChoisirFichierAEnregistrer(
        DestinationParDefaut(), Traduction::Traduire("FicExportationFichiersTexte"), "TXT",
        Traduction::Traduire("WinExportationTitreCharlemagne"), Traduction::Traduire("FicExportationBtnExporter"));
    if (!f) return false;
    // For Charlemagne this member holds the full name of a file, not a folder.
    Dossier = *f;
    return true;
  }
  if (!Services.FenetreExportation) return false;
  const auto d = Services.FenetreExportation(*this, WinDomaine::PeriodeSelectionnee);
  if (!d) return false;
  Dossier = *d;
  return true;
}

std::string TExportation::DestinationParDefaut() const {
  switch (Genre) {
    case GenreGEP: {
      std::string rne;
      if (Etablissement > 0) {
        TGardePosition position(WinEtablissement::Unite());
        if (WinEtablissement::Unite().AllerA(static_cast<std::uint32_t>(Etablissement)))
          rne = WinEtablissement::NumeroRNEEtablissementCourant();
      }
      // The establishment's own entry is read first and the common one only when it is empty. An
      // entry naming a folder that no longer exists leads to the base's folder, not to the common
      // entry.
      std::string d = rne.empty() ? std::string() : Registre::LireSession(Format("ExportBaseGEP %s", rne));
      if (d.empty()) d = Registre::LireSession(Registre::SessionBaseGEP);
      return DossierExiste(d) ? d : DossierBase();
    }
    case GenreTamrel: {
      const std::string d = Registre::LireSession("Export Tamrel");
      return DossierExiste(d) ? d : DossierBase();
    }
    case GenreCharlemagne: {
      const std::string f = Registre::LireSession("Export Charlemagne");
      // Only the folder has to exist; the remembered file may be gone, since the export creates
      // it.
      if (!f.empty() && DossierExiste(FIO::Dossier(f))) return f;
      std::string nom = FIO::NomSeul(NetBases::FichierCourant);
      // Only the length of the extension is cut from the end, so dots earlier in the base's name
      // stay.
      nom.resize(nom.size() - FIO::Extension(nom).size());
      return FIO::JoindreChemin(FIO::DossierProgramme(), nom + ".TXT");
    }
    default:
      return DossierBase();
  }
}

std::string TExportation::Titre() const {
  switch (Genre) {
    case GenreVS589: return Traduction::Traduire("WinExportationTitreVS589");
    case GenreGEP: return Traduction::Traduire("WinExportationTitreGEP");
    case GenrePROSEC: return Traduction::Traduire("WinExportationTitrePROSEC");
    case GenreTamrel: return Traduction::Traduire("WinExportationTitreTamrel");
    case GenreCharlemagne: return Traduction::Traduire("WinExportationTitreCharlemagne");
    default: return {};
  }
}

void TExportation::ExporterVS589() {
  // Declared outside the block, so that a failure is reported once the courses are compacted again
  // and not while they are split.
  FicExportation::TResultatVS589 resultat;
  {
    // Deployed, made visible for the period; the displayed period's
    // visibility and the compacted courses come back however the run ends.
    TDeploiement deploiement(false);
    // Has to come before VerifierVS589, which passes over the courses that are not marked
    // DansDomaine.
    WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(Periode);
    if (Zem2DBase::ServicesPreparation.IdentifierGroupesDesCours)
      Zem2DBase::ServicesPreparation.IdentifierGroupesDesCours(false);
    // Leaving here still runs the destructor of deploiement, so a refused export also gives the
    // courses back.
    if (!VerifierVS589()) return;
    Patienc2::ExecuterAvecPatience(Traduction::Traduire("WinExportationRelationsMatieresExportBaseVS589EnCours"),
                                   [this, &resultat] { resultat = FicExportation::EcrireFichiersVS589(Dossier); });
  }
  if (!resultat.Reussi) SignalerFichier(FIO::JoindreChemin(Dossier, resultat.Fichier), resultat.Raison);
}

bool TExportation::VerifierVS589() {
  // Shows the reason and gives false, so that each check can refuse in one statement. The checks
  // stop at the first anomaly: groups first, then teachers, then rooms.
  auto refuser = [](const char* cle) {
    InformationExportation(Traduction::Traduire(cle), Traduction::Traduire("WinExportationExportationImpossible"));
    return false;
  };
  for (std::uint32_t g : EnOrdreDesNumeros(WinGroupe::Unite())) {
    int n = 0;
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(g, [&n](std::uint8_t, std::uint32_t) {
      ++n;
      return false;
    });
    // Ten components pass, an eleventh refuses the export.
    if (n > 10) return refuser("WinExportationGroupeAPlusDe10Composantes");
  }
  const auto cours = WinCours::Unite().Vue();
  const auto profs = WinProfesseur::Unite().Vue();
  std::vector<std::uint32_t> verifies;
  for (std::uint32_t c : EnOrdreDesNumeros(WinCours::Unite())) {
    // A father of sons is passed over, because its sons have records of their own and come up in
    // this same loop.
    const TCours* k = cours.Si(c);
    if (!k || k->Parente == WinCours::CoursPereDeFils || k->StatutCours != WinCours::Enseignement || !k->DansDomaine)
      continue;
    verifies.push_back(c);
    // Exactly one teacher link must meet the exported weeks: none and two are each refused with
    // their own message, so front() below always has an element.
    const auto liens = LiensExportPendant(c, R::Professeur, Semaines);
    if (liens.empty()) return refuser("WinExportationCoursSansProfesseur");
    if (liens.size() >= 2) return refuser("WinExportationCoursPlus1Professeur");
    const TProfesseur* p = profs.Si(liens.front()->Ressource);
    // The single link can still stand for several people, which the count of links does not show.
    if (p && p->NombreDOccurences > 1) return refuser("WinExportationCoursAvecGroupeDeProfesseur");
  }
  // Every course checked, the first one in record order included.
  for (std::uint32_t c : verifies)
    if (LiensExportPendant(c, R::Salle, Semaines).size() >= 2) return refuser("WinExportationCoursPlus1Salle");
  // This pass goes over every course record, not only those kept in verifies.
  for (std::uint32_t c : EnOrdreDesNumeros(WinCours::Unite())) {
    const TCours* k = cours.Si(c);
    if (!k) continue;
    const TypeDomaineHebdomadaire semainesCours = k->DomaineCours * Semaines;
    for (const TRelationCoursRessource* l : LiensExportPendant(c, R::Salle, Semaines)) {
      // A room must cover all the exported weeks of its course or none. For a course on weeks 1 to
      // 10, a room on 1 to 5 refuses the export, while one used only outside those weeks gives an
      // empty set and is ignored.
      const TypeDomaineHebdomadaire s = l->DomaineRelation * semainesCours;
      if (!s.Vide() && s != semainesCours) return refuser("WinExportationCoursAvecGroupesDeSAlles");
    }
  }
  return true;
}

void TExportation::ExporterGEP() {
  TGardePosition position(WinEtablissement::Unite());
  // Without a positive number the current establishment stays as it is, and the check below then
  // concerns that one. The guard above gives the position back at the end.
  if (Etablissement > 0) WinEtablissement::Unite().AllerA(static_cast<std::uint32_t>(Etablissement));
  // Without a link of its GEP subjects to the formations, GEP cannot check
  // the services it receives: the user is warned and the export goes on.
  if (Genre == GenreGEP &&
      WinRelationMatiereMEFGEP::NombreDeRelationsMatiereMEFGEPDEtablissement(WinEtablissement::NumeroEtablissementCourant()) == 0) {
    const std::string nom = NomSysteme();
    InformationExportation(Traduction::TraduireFormat("WinExportationAvertissementExportGEPMatiereMEF", nom) + "\r\n" +
                           Traduction::TraduireFormat("WinExportationAvertissementExportGEPMatiereMEF2", nom));
  }
  // The folder and period settled earlier are handed over; the writing itself is done behind the
  // hook.
  if (Services.EcrireFichiersGEP) Services.EcrireFichiersGEP(Dossier, Periode);
}

void TExportation::ExporterTamrel() {
  Zem2DBase::TResultatTamrel resultat;
  {
    // The snapshot keeps the tables, their positions and counters, the
    // displayed period and week sets, the selection and the modified mark:
    // nothing the preparation changes survives, whatever ends the run.
    Zem2DBase::TInstantaneExportation instantane;
    // Destruction runs in reverse: the courses are compacted, then the establishment position, the
    // displayed period and last the snapshot come back. Moving one of these declarations changes
    // that order.
    TGardePeriodeAffichee periode;
    TGardePosition position(WinEtablissement::Unite());
    if (Etablissement > 0) WinEtablissement::Unite().AllerA(static_cast<std::uint32_t>(Etablissement));
    std::string libelle;
    // Only the export of one establishment in a base of several names it in the waiting window;
    // otherwise the %s of the title receives an empty text.
    if (WinEtablissement::EstMultiEtablissement() && Etablissement != TousLesEtablissements)
      libelle = WinEtablissement::LibelleCompletEtablissementCourant();
    // Compaction resumes before the snapshot gives the base back.
    TDeploiement deploiement(RestreindreAEtablissement);
    // Comes after the deployment, so that the pieces of a split course are examined one by one and
    // get their own status.
    PreparerStatutsExportTamrel();
    // These shared variables describe what is displayed. They are set to the whole year for the
    // preparation, and the guard above gives the user's choice back.
    WinDomaine::PeriodeSelectionnee = WinPeriode::NumeroPeriodeAnneeComplete();
    WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
    WinDomaine::DomainesCourants[0] = WinDomaine::AnneeComplete;
    // Slot 0 holds the whole year itself; slots 1 and 2 hold the weeks of the periods of that rank
    // that meet it.
    for (std::uint32_t rang = 1; rang <= 2; ++rang)
      WinDomaine::DomainesCourants[rang] = WinPeriode::SemainesDesPeriodesRencontrees(WinDomaine::AnneeComplete, rang);
    WinAffDomaine::ActualiserVisibiliteDesCoursPourPeriode(WinDomaine::PeriodeSelectionnee);
    const auto fenetre = Patience::CreerFenetrePatience(
        " " + Traduction::TraduireFormat("WinExportationRelationsMatieresGenerationBaseNotesEnCours", libelle), {});
    {
      // Shows the waiting window for this inner block only, so that it is closed before the
      // courses are compacted and the base is given back.
      TAffichagePatience affichee(*fenetre);
      fenetre->SetTexteInfoProgression(Traduction::Traduire("WinExportationPreparationDonnees"));
      // The order is fixed: prepare, write from what was prepared, then end. The result is kept
      // for after the block.
      Zem2DBase::PreparerExportation(RestreindreAEtablissement);
      fenetre->SetTexteInfoProgression(Traduction::Traduire("WinExportationEcriture"));
      resultat = Zem2DBase::EcrireFichiersTamrel(Dossier, RestreindreAEtablissement);
      Zem2DBase::TerminerExportation();
    }
  }
  // Refreshed outside the block, so that the screen is drawn from the restored base and not from
  // the split courses.
  Rafraichir();
  if (!resultat.Reussi) SignalerFichier(resultat.Fichier, resultat.Raison);
}

void TExportation::ExporterCharlemagne() {
  {
    // The generation runs the marks product's preparation: the same
    // snapshot gives the base back afterwards.
    Zem2DBase::TInstantaneExportation instantane;
    TGardePeriodeAffichee periode;
    // Passes the file name chosen by the user and the period. Unlike the TAMREL run, no deployment
    // is made at this level.
    WinExpor::GenererBaseCharlemagne(Dossier, Periode);
  }
  Rafraichir();
}

namespace WinExportation {

void Exporter(std::uint8_t genre, std::int32_t etablissement) {
  TExportation e(genre);
  // EtablissementPrincipal is a marker, not a record number: it is replaced here by the real
  // number, as DefinirEtablissement would keep it as it is.
  e.DefinirEtablissement(etablissement == EtablissementPrincipal
                             ? static_cast<std::int32_t>(WinEtablissement::NumeroEtablissementPrincipal())
                             : etablissement);
  e.Executer();
}

// Gives status 2 or 3 to the courses whose anomalies call for it, in two stages: everything is
// sorted into lists first and written afterwards, so each anomaly is read before any status has
// changed.
void PreparerStatutsExportTamrel() {
  auto& C = WinCours::Unite();
  TGardePosition position(C);
  std::vector<std::uint32_t> horsExport, nonPlaces;
  const auto vue = C.Vue();
  for (std::uint32_t n : EnOrdreDesNumeros(C)) {
    // Sons are passed over because they follow their father below. A course that already has
    // status 2 keeps it without a new examination.
    const TCours* c = vue.Si(n);
    if (!c || c->StatutCours == WinCours::ConseilDeClasse || c->Parente == WinCours::CoursFils ||
        c->StatutExportTamrel == 2)
      continue;
    // AnomaliesCoursCourant works on the current course, so moving there is needed even though the
    // record is already in view.
    C.AllerA(n);
    const std::uint16_t anomalies = WinCours::AnomaliesCoursCourant();
    // The first mask wins. Anomalies 0x11 share 0x01 with 0x16D and go to horsExport; 0x10 alone
    // goes to nonPlaces; 0x02 alone touches neither mask and leaves the status as it is.
    std::vector<std::uint32_t>* liste = (anomalies & 0x16D) ? &horsExport : (anomalies & 0x10) ? &nonPlaces : nullptr;
    if (!liste) continue;
    liste->push_back(n);
    // The sons take the verdict of their father, whatever their own anomalies.
    if (c->Parente == WinCours::CoursPereDeFils)
      WinCours::ParcourirCoursFilsParIndex(n, [&C, liste] {
        liste->push_back(C.NumeroCourant());
        return false;
      });
  }
  // No course is in both lists, so the order of the two passes does not matter.
  for (auto [liste, statut] : {std::pair{&horsExport, std::uint8_t{2}}, std::pair{&nonPlaces, std::uint8_t{3}}})
    for (std::uint32_t n : *liste)
      if (C.AllerA(n)) WinCours::ModifierStatutExportTamrelCoursCourant(statut);
}

std::vector<TExportAutomatique> ExportsAutomatiques(bool aEnregistrement, bool changementsEmploiDuTemps,
                                                    bool changementsAbsences) {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  std::vector<TExportAutomatique> r;
  // Nothing to do when the automatic export is off or set for the other moment: aEnregistrement
  // must match the setting.
  if (!b.ExportAutoActif || (b.ExportAutoAEnregistrement != 0) != aEnregistrement) return r;
  // Bit 1 of the setting stands for timetable changes and bit 2 for absences. With a setting of 2,
  // a timetable change alone gives an empty list; with 3 either kind is enough.
  if (!((changementsEmploiDuTemps && (b.ExportAutoChangements & 1)) ||
        (changementsAbsences && (b.ExportAutoChangements & 2))))
    return r;
  auto& E = WinEtablissement::Unite();
  TGardePosition position(E);
  // Moves to the establishment of the given rank and copies its number and folder. No value when
  // there is no such rank.
  auto dossierDuRang = [&E](std::int32_t rang) -> std::optional<TExportAutomatique> {
    if (!WinEtablissement::AllerALEtablissementDeRang(rang)) return std::nullopt;
    return TExportAutomatique{static_cast<std::int32_t>(E.NumeroCourant()), E.Tampon()->CheminExportTamrel.str()};
  };
  if (!WinEtablissement::EstMultiEtablissement()) {
    if (auto e = dossierDuRang(WinEtablissement::RangPrincipal)) r.push_back(*e);
  } else if (b.ExportAutoUnSeulJeu) {
    if (auto e = dossierDuRang(WinEtablissement::RangPrincipal))
      r.push_back({TousLesEtablissements, e->Dossier});
  } else {
    // One export for each of ranks 0 and 1, each in its own folder and restricted to its own
    // establishment.
    for (std::int32_t rang : {0, 1})
      if (auto e = dossierDuRang(rang); e && !e->Dossier.empty()) r.push_back(*e);
  }
  // The first two cases add their entry without looking at the folder. An empty one must go,
  // because TExportation would take it as a request for the dialog.
  r.erase(std::remove_if(r.begin(), r.end(), [](const TExportAutomatique& e) { return e.Dossier.empty(); }),
          r.end());
  return r;
}

void ExecuterExportsAutomatiques(const std::vector<TExportAutomatique>& exports) {
  for (const TExportAutomatique& x : exports) {
    if (!DossierExiste(x.Dossier)) {
      InformationExportation(Traduction::TraduireFormat("EcranPrincipalAutoTamrelRepInexistant", x.Dossier),
                             Traduction::Traduire("EcranPrincipalAutoTamrelTitreRepInexistant"));
      // A missing folder is reported and the next export still runs.
      continue;
    }
    TExportation e(GenreTamrel);
    e.DefinirEtablissement(x.Etablissement);
    // Filled before Executer, which would otherwise open a window in the middle of an automatic
    // run.
    e.Dossier = x.Dossier;
    e.Executer();
  }
}

void ExporterAutomatiquement(bool aEnregistrement) {
  // The changes are recorded by the program's application object; without
  // one there is nothing to export for.
  auto* a = TApplicationCorvane::Existe() ? dynamic_cast<TApplicationZem*>(TApplicationCorvane::Instance()) : nullptr;
  // Also reached when the application object is of another type, since the cast then gives null.
  if (!a) return;
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  // ExportsAutomatiques tests this too, but here the return must come before the marks are
  // cleared. If the export is set for saving, a call made at the other moment has to leave the
  // changes recorded for the next save.
  if (!b.ExportAutoActif || (b.ExportAutoAEnregistrement != 0) != aEnregistrement) return;
  // Both marks are read before they are cleared. The clearing precedes the exports and happens
  // even when no folder was found, so the same changes do not trigger a second run.
  const auto exports = ExportsAutomatiques(aEnregistrement, a->ModificationExport(0), a->ModificationExport(1));
  a->EffacerModificationsExport();
  ExecuterExportsAutomatiques(exports);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesExportation);
  // Declares each hook with the name of the module expected to fill it.
  Crochets::Declarer("WinExportation::Services", "zem_exchange_text", Services,
                     {
                         ZEM_CROCHET(TServices, ChoisirRepertoire, "FicExportation"),
                         ZEM_CROCHET(TServices, ChoisirFichierAEnregistrer, "FicExportation"),
                         ZEM_CROCHET(TServices, FenetreExportation, "FicExportation"),
                         ZEM_CROCHET(TServices, EcrireFichiersGEP, "FicExportation"),
                     });
  // Empties all the hooks, so whatever fills them has to run after this function.
  Services = {};
  GenreTraitementGEP = 0;
}

}  // namespace WinExportation
}  // namespace zem
