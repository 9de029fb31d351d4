/*
 * Carries out the export to STS, from the checks on the establishment to the written file.
 * Exporter resets the run and goes to its establishment, ExporterSTS orders the checks, the
 * preparation of the base and the choice of file, and ExporterFichier fills the export tables and
 * hands them to TXMLWriter. Problems that do not stop the run are only marked on it as numbered
 * controls, which AfficherAvertissementsControles turns into messages at the end. The tests on
 * courses, groups, subjects, teachers and classes read the current record of their table, so the
 * caller must be placed on it first.
 */
#include "exchange/stsweb/export/ExportSTSWeb.h"

#include <algorithm>
#include <map>
#include <set>

#include "exchange/gep/export/DBFDeVIZ.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/stsweb/ClasseArticleSTS.h"
#include "exchange/stsweb/TableImportExport.h"
#include "exchange/stsweb/XMLWriter.h"
#include "exchange/text/WinExpor.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/repartition/WinRepar.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinPonderation.h"
#include "store/Xi.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/MultiFichier.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/courses/WinGroup.h"

namespace zem::ExportSTSWeb {

namespace {

// The name of the national system this exchange sends to.
constexpr const char* SystemeNational = "SCONET";

const Traduction::TTexte TextesExportSTSWeb[] = {
    {"ExportSTSWebMatieresIncorrectes",
     "Vos données STS sont incorrectes.\r\nVeuillez exporter le fichier XML depuis le logiciel "
     "STS et lancer la commande Fichier > SCONET > Etablir les correspondances dans ZEM."},
    {"ExportSTSWebAnneeDifferente",
     "L'année scolaire de votre base ZEM (%d) ne correspond pas à l'année scolaire des données "
     "STS importées (%d).%sVous devez vérifier l'année scolaire de votre base ZEM dans "
     "Paramètres > Etablissement > Année scolaire."},
    {"ExportSTSWebNumeroDifferent",
     "Le numero de votre établissement ZEM (%s) ne correspond pas au numéro des données STS "
     "importées (%s).%sVous devez vérifier le numéro de votre établissement dans Paramètres > "
     "Etablissement > Identité."},
    {"ExportSTSWebNumeroLongueur",
     "Le numero de votre établissement ZEM (%s) doit comporter 8 caractères.Vous devez vérifier "
     "le numéro de votre établissement dans Paramètres > Etablissement > Identité."},
    {"ExportSTSWebPreparation", "Préparation des données"},
    {"ExportSTSWebDebutPreparation", "Début traitement préparation des données"},
    {"ExportSTSWebFinPreparation", "Fin traitement préparation des données"},
    {"ExportSTSWebCodeGroupeImpossible",
     "Aucun code ne peut être donné au groupe %s pour STS-Web : tous les codes possibles sont "
     "déjà pris."},
    {"ExportSTSWebAvertissementGroupes",
     "ATTENTION, des noms de groupe ont été modifiés pour permettre le transfert vers %s"},
    {"ExportSTSWebAvertissementMEF",
     "ATTENTION, certains cours ont des matières non conformes au MEF de leur division.\r\nCes "
     "cours n'ont pas été exportés.\r\nModifiez les matières de ces cours avant de procéder à un "
     "nouveau transfert vers %s"},
    {"ExportSTSWebAvertissementPonderation",
     "ATTENTION, certains cours ont des taux de pondération non issu de %s.\r\nCes cours n'ont "
     "pas été exportés."},
    {"ExportSTSWebAvertissementPonderationNulle",
     "ATTENTION, %d cours ont un taux de pondération égal à 0.\r\nCes cours ont été ignorés."},
    {"ExportSTSWebAvertissementARENegatifs",
     "Certaines ARES n'ont pas été exportées car les AREs négatifs ne sont pas admis dans SCONET"},
    {"ExportSTSWebAvertissementAHE",
     "ATTENTION, certaines ARES n'ont pas été exportées car les types AHE-E ne sont pas issus "
     "de SCONET"},
    {"ExportSTSWebClasseSensible",
     "Une classe d'un établissement en zone sensible ne peut avoir plus de 2 professeurs "
     "principaux."},
    {"ExportSTSWebClasseNonSensible",
     "Une classe d'un établissement en zone non sensible ne peut avoir plus d'1 professeur "
     "principal."},
    {"ExportSTSWebProfesseurSensible",
     "Un professeur d'un établissement en zone sensible peut être professeur principal de 2 "
     "classes au plus."},
    {"ExportSTSWebProfesseurNonSensible",
     "Un professeur d'un établissement en zone non sensible peut être professeur principal d'1 "
     "seule classe."},
};

// A run without an establishment of its own (0) works for the principal one.
std::uint32_t EtablissementDuRun(const TImportExport& ie) {
  return ie.Etablissement != 0 ? ie.Etablissement : WinEtablissement::NumeroEtablissementPrincipal();
}

// The calendar year in which the school year begins: a start in September 2024 gives 2024, even
// for an export made in 2025.
int AnneeDeLaBase() {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(WinPreference::InfosBaseCourante().DateDebutAnnee, annee, mois, jour);
  return annee;
}

void Montrer(const std::string& texte, const std::string& titre) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, {mdbOk});
}

// Only the letters a to z change; accented characters keep their bytes, so two names differing by
// the case of an accent stay different.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return texte;
}

// The first group of the base linked to that national group; 0 when none
// is. The national group is named by the caller: what the national table's
// current record is at that moment is the caller's business, not a part of
// the answer.
std::uint32_t PremierLienGroupeGEP(std::uint32_t groupeGEP) {
  TGardePosition garde(WinGroupe::Unite());
  std::uint32_t premier = 0;
  WinGroupe::ParcourirGroupesDuGroupeGEP(groupeGEP, [&] {
    premier = WinGroupe::Unite().NumeroCourant();
    // True ends the walk, here at the first group found; the walks that must see every record
    // return false.
    return true;
  });
  return premier;
}

// The first 8 characters, upper-cased, of the names of an establishment's
// national groups (with their numbers, in the order of their index) and
// divisions. A group's code is tried against them for every candidate and
// every group of the base: they are gathered once, and gathered again only
// when one of the two tables changes (its store, or a record of it) or
// another establishment is asked for.
struct TNomsNationaux {
  std::uint32_t Etablissement = 0;
  const void* StockGroupes = nullptr;
  const void* StockDivisions = nullptr;
  std::uint64_t ModificationGroupes = 0;
  std::uint64_t ModificationDivisions = 0;
  // False until a first gathering has finished, so that the empty object is not taken for the
  // answer to a request.
  bool Valides = false;
  // A multimap, because several national groups can share their first 8 characters and each must
  // be tested by its number; for divisions the presence of the name is enough.
  std::multimap<std::string, std::uint32_t> Groupes;
  std::set<std::string> Divisions;
};

// Cut first, then upper-cased: "3eme A groupe 1" gives "3EME A G".
std::string HuitPremiers(const std::string& nom) { return Majuscules(nom.substr(0, 8)); }

// The reference is to one static object refilled in place: it must not be kept across a call that
// may gather the names again.
const TNomsNationaux& NomsNationaux(std::uint32_t etablissement) {
  static TNomsNationaux noms;
  auto& groupes = WinGroupeGEP::Unite();
  auto& divisions = WinDivisionGEP::Unite();
  // The handles reveal a table whose store was replaced, the modification counters a change inside
  // the same store; either one makes the names stale.
  if (noms.Valides && noms.Etablissement == etablissement &&
      noms.StockGroupes == groupes.Handle() && noms.StockDivisions == divisions.Handle() &&
      noms.ModificationGroupes == groupes.Modification() &&
      noms.ModificationDivisions == divisions.Modification())
    return noms;
  noms = TNomsNationaux{};
  WinGroupeGEP::ParcourirGroupesGEPDeLEtablissement(etablissement, [&] {
    noms.Groupes.emplace(HuitPremiers(groupes.Tampon()->Nom.str()), groupes.NumeroCourant());
    return false;
  });
  WinDivisionGEP::ParcourirDivisionsGEPDEtablissement(etablissement, [&] {
    noms.Divisions.insert(HuitPremiers(divisions.Tampon()->Nom.str()));
    return false;
  });
  noms.Etablissement = etablissement;
  noms.StockGroupes = groupes.Handle();
  noms.StockDivisions = divisions.Handle();
  noms.ModificationGroupes = groupes.Modification();
  noms.ModificationDivisions = divisions.Modification();
  noms.Valides = true;
  return noms;
}

// A national group of the establishment other than the group's own holds
// that code in its first 8 characters. The group's own is one that fits
// the group and that no group of the base is linked to.
bool CodePrisParGroupeGEP(const std::string& code, std::uint32_t etablissement,
                          std::uint32_t groupe) {
  // The keys are upper-cased, so the code must be too, as BaseCodeGroupeSTS makes it.
  const auto [premier, dernier] = NomsNationaux(etablissement).Groupes.equal_range(code.substr(0, 8));
  // Every national group of that name is looked at, and a single one that is not the group's own
  // takes the code. The iterators point into the cached names, so nothing in this loop may cause
  // them to be gathered again.
  for (auto n = premier; n != dernier; ++n) {
    const std::uint32_t groupeGEP = n->second;
    const bool sienne =
        WinGEP::GroupeCompatibleAvecGroupeGEP(groupe, groupeGEP) && PremierLienGroupeGEP(groupeGEP) == 0;
    if (!sienne) return true;
  }
  return false;
}

// No exception as for groups: a division is not something the group could be linked to, so any
// match takes the code.
bool CodePrisParDivisionGEP(const std::string& code, std::uint32_t etablissement) {
  return NomsNationaux(etablissement).Divisions.count(code.substr(0, 8)) != 0;
}

namespace RCR = WinRelationCoursRessource;

// The links of the current course of a genre, over the whole year.
std::vector<std::uint32_t> LiensDuCours(std::uint8_t genre) {
  return RCR::RelationsDuCours(WinCours::Unite().NumeroCourant(), genre);
}

// A copy read by number, which stays usable when the current link changes.
TRelationCoursRessource Lien(std::uint32_t numero) { return RCR::Unite().Vue()[numero]; }

}  // namespace

// A course that has only groups answers false: a class or a part of a class must be linked to it.
bool CoursCourantAvecDivision() {
  return !LiensDuCours(RCR::Classe).empty() || !LiensDuCours(RCR::PartieDeClasse).empty();
}

// True when there is a problem, told by probleme: 1 for a weighting of zero, 2 for one that does
// not come from STS-Web. The weighting of the course itself counts only when it has no teacher;
// otherwise each teacher's link is tested and the first problem found is the one reported.
bool VerifierPonderationCours(TImportExport& ie, int& probleme) {
  probleme = 0;
  const auto tester = [&](std::uint32_t ponderation) {
    bool zero = false;
    if (WinPonderation::PonderationDepuisSTSWEB(ponderation, true, zero) && !zero) return true;
    probleme = zero ? 1 : 2;
    return false;
  };
  const std::vector<std::uint32_t> professeurs = LiensDuCours(RCR::Professeur);
  if (professeurs.empty()) {
    tester(WinCours::Unite().Tampon()->Ponderation);
  } else {
    // The test reads the current link, so the loop has to move it; the caller's position is put
    // back afterwards, unless there was none (0).
    const std::uint32_t position = RCR::Unite().NumeroCourant();
    for (const std::uint32_t l : professeurs) {
      if (!RCR::Unite().AllerA(l)) continue;
      if (!tester(RCR::PonderationDeLaRelationCourante())) break;
    }
    if (position != 0) RCR::Unite().AllerA(position);
  }
  // Control 1 leads to the message on weightings foreign to STS, control 4 to the one on zero
  // weightings.
  if (probleme == 2) ie.MarquerControle(1);
  if (probleme == 1) ie.MarquerControle(4);
  return probleme != 0;
}

// True when the course has exactly one group and at least one of its classes or parts of classes
// is a component of that group.
bool GroupeUniqueAvecComposanteDansCours() {
  const std::vector<std::uint32_t> groupes = LiensDuCours(RCR::Groupe);
  if (groupes.size() != 1) return false;
  const std::uint32_t groupe = Lien(groupes[0]).Ressource;
  for (const std::uint8_t genre : {RCR::Classe, RCR::PartieDeClasse})
    for (const std::uint32_t l : LiensDuCours(genre))
      if (WinRelationGroupeComposante::ExisteComposanteDuGroupe(groupe, genre, Lien(l).Ressource))
        return true;
  return false;
}

// Tells whether a course of several teachers can go out as co-teaching. matieresParProfesseur is
// set only when each teacher has a different subject of their own, and stays false on every
// refusal.
bool CoursMultiProfesseursExportable(TImportExport&, bool avecControleGroupe,
                                     bool& matieresParProfesseur) {
  matieresParProfesseur = false;
  if (LiensDuCours(RCR::Salle).size() >= 2 ||
      !WinCours::ModaliteAutoriseCoEnseignementCoursCourant())
    return false;
  // Without a group that fits the classes, the course must concern one class or one part of a
  // class and no more.
  if (avecControleGroupe && !GroupeUniqueAvecComposanteDansCours() &&
      LiensDuCours(RCR::Classe).size() + LiensDuCours(RCR::PartieDeClasse).size() != 1)
    return false;
  const TCours& c = *WinCours::Unite().Tampon();
  const std::vector<std::uint32_t> liens = LiensDuCours(RCR::Professeur);
  if (c.ModeRepartition != 0 || liens.size() < 2) return false;
  const std::uint32_t parDefaut = UniteTable::NumeroParDefautDe("MATIERE");
  std::set<std::uint32_t> matieres;
  for (const std::uint32_t l : liens) {
    const TRelationCoursRessource r = Lien(l);
    // A teacher's own alternation or weighting makes the course a course
    // of precisions, which STS-Web cannot take as co-teaching.
    if ((r.Alternance != 0 && r.Alternance != WinAlternance::NumeroAlternanceParDefaut()) ||
        r.Ponderation != 0)
      return false;
    // The default subject counts as no subject.
    if (r.Matiere != 0 && r.Matiere != parDefaut) matieres.insert(r.Matiere);
  }
  // With two teachers: no subject on either link is accepted, with the flag false; two different
  // subjects are accepted, with the flag true; the same subject twice, or a subject on one link
  // only, gives a set of one for two links and is refused.
  if (matieres.empty()) return true;
  matieresParProfesseur = matieres.size() == liens.size();
  return matieresParProfesseur;
}

// Marks control 0 as well as answering, but the message for it is shown only if the run leaves
// such courses out.
bool CoursNonConformeMEF(TImportExport& ie) {
  if (!WinCours::CoursCourantDeLEtablissementCourant(ie.MultiEtablissement)) return false;
  if (!WinGEP::CoursCourantNonConformeAuxMEFS()) return false;
  ie.MarquerControle(0);
  return true;
}

// 0 when the course is filtered out or nothing stands against it, 1 when it cannot be exported, 2
// when its only obstacle is a weighting of zero. Without the filter, co-teaching is not examined
// and several teachers are enough to give 1.
int EtatExportCours(TImportExport& ie, bool avecFiltre) {
  const TCours& c = *WinCours::Unite().Tampon();
  if (avecFiltre && (c.StatutCours != 0 || c.Parente == WinCours::CoursFils ||
                     (ie.MultiEtablissement && !WinCours::CoursCourantDeLEtablissementCourant(true))))
    return 0;
  const std::size_t n = LiensDuCours(RCR::Professeur).size();
  bool matieresParProfesseur = false;
  if (n > 1 && (!avecFiltre || !CoursMultiProfesseursExportable(ie, true, matieresParProfesseur)))
    return 1;
  if (!CoursCourantAvecDivision()) return 1;
  int probleme = 0;
  // Tested last, so a course already refused for its teachers or its lack of a class marks no
  // weighting control.
  if (!VerifierPonderationCours(ie, probleme)) return 0;
  // The numbers cross over: problem 1 (zero) becomes state 2, and problem 2 (not from STS) becomes
  // state 1.
  return probleme == 1 ? 2 : 1;
}

// One value per establishment number. ExporterFichier writes the folder under it and
// NomFichierParDefaut reads it back, so both must build the name here.
std::string NomValeurDernierExport(const std::string& numeroRNE) {
  return Format("Export STSWEB %s", numeroRNE);
}

// True says that the run was gone through, not that a file was written: giving up at the choice of
// the file returns true as well.
bool Exporter(TImportExport& ie, std::uint8_t source, std::uint8_t mode,
              std::uint32_t etablissement) {
  ie.Source = source;
  ie.Mode = mode;
  ie.Etablissement = etablissement;
  // Codes left from an earlier run would count as taken in CodeGroupeSTS and give the groups other
  // names.
  ie.Correspondances.clear();
  ie.Controles = 0;
  ie.NombreCoursIgnores = 0;
  ie.MultiEtablissement = WinEtablissement::EstMultiEtablissement();
  const std::uint32_t position = WinEtablissement::Unite().NumeroCourant();
  // Needs the run's establishment set above, and makes it the current one for what follows; the
  // former one comes back at the end.
  WinEtablissement::AllerALEtablissement(EtablissementDuRun(ie));
  if (source == 0) ExporterSTS(ie);
  // The distribution made for the services goes once the run is over,
  // whether the file was written or not.
  WinRepar::TerminerPreparationServices();
  if (position != 0) WinEtablissement::AllerALEtablissement(position);
  return true;
}

// Mode 8 goes through the wizard, mode 9 runs straight through, and any other mode does nothing. A
// null status therefore also stands for a run that wrote no file.
PErreurStatut ExporterSTS(TImportExport& ie) {
  const auto echec = [](const std::string& texte) {
    Montrer(texte, Traduction::Traduire("ImportExportTraitementEnEchec"));
    return std::make_unique<TErreurStatut>(texte, TErreurStatut::StatutErreur);
  };
  // The run with the wizard walks the same checks page by page, and writes
  // the file from its last page.
  if (ie.Mode == 8) {
    if (Services.Assistant) Services.Assistant(ie);
    return nullptr;
  }
  if (ie.Mode != 9) return nullptr;
  std::string message;
  // Both checks come before PreparerExportBase, so that a refused export has not yet generated
  // groups or redone correspondences.
  if (!VerifierDonneesSTS(ie, message)) return echec(message);
  if (!MatieresSTSValides(ie)) return echec(Traduction::Traduire("ExportSTSWebMatieresIncorrectes"));
  PreparerExportBase(ie);
  std::string fichier;
  // No file chosen, or no screen to choose it with, ends the run quietly and without the warnings.
  if (!Services.ChoisirFichier || !Services.ChoisirFichier(ie, fichier)) return nullptr;
  PErreurStatut statut = ExporterFichier(ie, fichier);
  if (!statut) AfficherAvertissementsControles(ie, false);
  return statut;
}

PErreurStatut ExporterFichier(TImportExport& ie, const std::string& fichier) {
  // A window already on the run is reused and left in place for its owner; only one created here
  // is destroyed at the end.
  const bool fenetreDuRun = !ie.Patience;
  if (fenetreDuRun) {
    TXePatienceOptions options;
    if (ie.AvecTrace) options.Inclure(XePOAvecInterruption);
    ie.Patience =
        Patience::CreerFenetrePatience(Traduction::Traduire("ExportSTSWebPreparation"), options);
    if (ie.Patience)
      ie.Patience->SetCaption(
          Traduction::TraduireFormat("ImportExportTitreDlgPatience", SystemeNational));
  }
  ie.OuvrirTables();
  PErreurStatut statut = PreparerTables(ie);
  if (!statut) statut = CompleterTables(ie);
  if (!statut) {
    // The writer is confined to this block, so it is gone before the tables it reads are closed.
    TXMLWriter ecrivain(ie, nullptr, "ZEM_STS");
    statut = ecrivain.Ecrire(fichier);
  }
  // Each step above is skipped after a failure instead of returning, so that the tables are closed
  // and the list of courses released in every case.
  ie.FermerTables();
  WinExpor::LibererListeCoursExport();
  if (ie.Patience) ie.Patience->Masquer();
  if (statut) {
    ie.JournaliserStatut(statut.get());
    // With the trace on, the failure is read in the journal window, which stays open below;
    // otherwise a message box tells it.
    if (ie.AvecTrace)
      ie.Journaliser(2, Traduction::Traduire("ImportExportTraitementEnEchec"));
    else
      Montrer(statut->Message, Traduction::Traduire("ImportExportTraitementEnEchec"));
  } else {
    ie.Journaliser(0, Traduction::Traduire("ImportExportTraitementOK"));
    // Only a successful export changes the folder proposed next time.
    Registre::EcrireSession(
        NomValeurDernierExport(WinEtablissement::NumeroRNEEtablissement(EtablissementDuRun(ie))),
        FIO::Dossier(fichier));
  }
  if (ie.AvecTrace && ie.Patience) {
    ie.Patience->Afficher();
    // Holds the run here until the user has finished reading the trace and closes the window.
    ie.Patience->AttendreFermeture();
    ie.Patience->Masquer();
  }
  if (fenetreDuRun) ie.Patience.reset();
  return statut;
}

// The order matters: the courses are listed first, the distribution and the groups come next, and
// the headcounts are computed once those groups exist. ExporterFichier releases the list of
// courses, and Exporter ends the distribution.
void PreparerExportBase(TImportExport& ie) {
  WinExpor::ListerCoursExport(false, ie.MultiEtablissement);
  // Each teacher's share of a distributed course is a child of its own,
  // with the students' group of its classes, before services are counted.
  WinRepar::PreparerServices(ie.MultiEtablissement);
  WinGroup::GenererGroupesAvantServices(ie.MultiEtablissement);
  WinEffectif::CalculerEffectifs();
  VizDeGEP::CorrespondreMEF();
  VizDeGEP::CorrespondreModalites();
  VizDeGEP::CorrespondreProfesseurs();
  VizDeGEP::CorrespondreMatieres();
  VizDeGEP::CorrespondreDivisions();
  WinGroupe::ParcourirGroupes(3, [] { return VizDeGEP::CorrespondreGroupe(); });
}

// The first table in error stops the preparation; a lesser status is journaled and the next table
// goes on.
PErreurStatut PreparerTables(TImportExport& ie) {
  if (ie.Patience) {
    ie.Patience->SetValeur(0);
    ie.Patience->SetValeurMax(static_cast<std::int32_t>(
        std::min<std::int64_t>(TableImportExport::NombreEnregistrementsAExporter(), 2147483647)));
    ie.Patience->Afficher();
  }
  ie.Journaliser(0, Traduction::Traduire("ExportSTSWebDebutPreparation"));
  for (const auto& table : ie.Tables) {
    PErreurStatut s = table->PreparerExport(ie);
    if (TErreurStatut::EstErreur(s.get())) return s;
    if (s) ie.JournaliserStatut(s.get());
  }
  ie.Journaliser(0, Traduction::Traduire("ExportSTSWebFinPreparation"));
  return nullptr;
}

// A second pass, run only once every table is prepared, so that a table can be completed from the
// records of the others.
PErreurStatut CompleterTables(TImportExport& ie) {
  for (const auto& table : ie.Tables) {
    PErreurStatut s = table->CompleterExport(ie);
    if (TErreurStatut::EstErreur(s.get())) return s;
    if (s) ie.JournaliserStatut(s.get());
  }
  return nullptr;
}

// Proposes the folder of the last export if it still exists, otherwise the folder of the base. For
// a school year begun in 2024, the name ends in "_2024.xml", after the establishment's number.
std::string NomFichierParDefaut(TImportExport& ie) {
  const std::string rne = WinEtablissement::NumeroRNEEtablissement(EtablissementDuRun(ie));
  std::string dossier = Registre::LireSession(NomValeurDernierExport(rne));
  if (dossier.empty() || !FIO::EntreeExiste(dossier))
    dossier = MultiFichier::FichiersZEM().RepertoireBase(0);
  return FIO::JoindreChemin(dossier,
                            Format("ZEM_vers_STS_%s_%s.xml", rne, std::to_string(AnneeDeLaBase())));
}

// Year and number are both checked before answering, so that one message can tell the user of both
// differences.
bool VerifierDonneesSTS(TImportExport& ie, std::string& message) {
  const TEtablissement e = WinEtablissement::Unite().Vue()[EtablissementDuRun(ie)];
  message.clear();
  bool annee = true;
  const int anneeBase = AnneeDeLaBase();
  // A year of 0 on the STS side means none is known, and is not held against the base.
  if (e.AnneeScolaireSTS != 0 && e.AnneeScolaireSTS != anneeBase) {
    message = Traduction::TraduireFormat("ExportSTSWebAnneeDifferente", anneeBase,
                                         static_cast<int>(e.AnneeScolaireSTS), "\r\n");
    annee = false;
  }
  const std::string rne = e.NumeroRNE.str();
  const std::string rneSTS = e.NumeroRNESTS.str();
  // The number must have 8 characters and match the STS one whatever the case, an empty STS number
  // being accepted. The answer is then that of the year, which may still be wrong.
  if (rne.size() == 8 && (rneSTS.empty() || Majuscules(rne) == Majuscules(rneSTS))) return annee;
  if (!message.empty()) message += "\r\n\r\n";
  // With 8 characters, getting here means that the two numbers differ; otherwise the length itself
  // is what is reported.
  message += rne.size() == 8
                 ? Traduction::TraduireFormat("ExportSTSWebNumeroDifferent", rne, rneSTS, "\r\n")
                 : Traduction::TraduireFormat("ExportSTSWebNumeroLongueur", rne);
  return false;
}

// Each national subject must have a code of 6 characters. An establishment without any national
// subject passes.
bool MatieresSTSValides(TImportExport& ie) {
  const std::uint32_t position = WinMatiereGEP::Unite().NumeroCourant();
  bool valides = true;
  WinMatiereGEP::ParcourirMatieresGEPDEtablissement(EtablissementDuRun(ie), [&] {
    valides = WinMatiereGEP::Unite().Tampon()->Matricule.str().size() == 6;
    // Ends the walk at the first bad code, which also keeps a later good one from overwriting the
    // answer.
    return !valides;
  });
  if (position != 0) WinMatiereGEP::AllerALaMatiereGEP(position);
  return valides;
}

// Shows one message per marked control, so a problem met in many courses is told once. Controls 6
// and 7 choose their text by whether the establishment is in a sensitive zone, as the permitted
// numbers of principal teachers differ.
void AfficherAvertissementsControles(TImportExport& ie, bool silencieux) {
  if (silencieux) return;
  const bool sensible = WinEtablissement::SensibleEtablissement(EtablissementDuRun(ie)) != 0;
  const auto dire = [](const std::string& texte) { Montrer(texte, std::string()); };
  if (ie.ControleMarque(2))
    dire(Traduction::TraduireFormat("ExportSTSWebAvertissementGroupes", SystemeNational));
  // Without this option the courses are not left out, and the message would be wrong in saying so.
  if (ie.IgnorerCoursNonConformes && ie.ControleMarque(0))
    dire(Traduction::TraduireFormat("ExportSTSWebAvertissementMEF", SystemeNational));
  if (ie.ControleMarque(1))
    dire(Traduction::TraduireFormat("ExportSTSWebAvertissementPonderation", SystemeNational));
  if (ie.ControleMarque(4))
    dire(Traduction::TraduireFormat("ExportSTSWebAvertissementPonderationNulle",
                                    ie.NombreCoursIgnores));
  if (ie.ControleMarque(3)) dire(Traduction::Traduire("ExportSTSWebAvertissementARENegatifs"));
  if (ie.ControleMarque(5)) dire(Traduction::Traduire("ExportSTSWebAvertissementAHE"));
  if (ie.ControleMarque(6))
    dire(Traduction::Traduire(sensible ? "ExportSTSWebClasseSensible"
                                       : "ExportSTSWebClasseNonSensible"));
  if (ie.ControleMarque(7))
    dire(Traduction::Traduire(sensible ? "ExportSTSWebProfesseurSensible"
                                       : "ExportSTSWebProfesseurNonSensible"));
}

// True when the current group's contract remains a problem. This is more than a test: if the
// coherence check yields a usable contract, neither 0 nor the default one, it is written to the
// group, which is then a problem only if that writing fails.
bool ContratGroupeNonConforme(TImportExport& ie, bool avecFiltre) {
  if (avecFiltre && !DBFDeVIZ::GroupeCourantExporte(ie.MultiEtablissement)) return false;
  std::uint32_t contrat = 0;
  if (WinGroupe::ContratGroupeCourantCoherent(contrat)) return false;
  if (contrat != 0 && contrat != UniteTable::NumeroParDefautDe("CONTRAT"))
    return !WinGroupe::ModifierContratGroupeCourant(contrat);
  return true;
}

// Keeps unaccented letters, digits, "-", "_" and single blanks, in capitals: "4b  + gr.2" gives
// "4B GR2". The length is not limited here; CodeGroupeSTS cuts it to fit.
std::string BaseCodeGroupeSTS(const std::string& nom) {
  std::string texte = ImportExport::SansBlancsAutour(nom);
  texte = PagesDeCode::Convertir(texte, PagesDeCode::CP_ANSI, PagesDeCode::CP_US_ASCII);
  std::string code;
  for (const char c : texte) {
    const bool lettre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool chiffre = c >= '0' && c <= '9';
    if (c == ' ') {
      // Compares with the last character kept, not the last one read, so blanks on both sides of a
      // dropped sign also become one.
      if (!code.empty() && code.back() == ' ') continue;
    } else if (!lettre && !chiffre && c != '-' && c != '_') {
      continue;
    }
    code += c;
  }
  return Majuscules(code);
}

// True when the group is filtered out, linked to a named national group, or keeps its own name in
// capitals. False has two meanings that the caller tells apart by statut: empty, the code was
// found but differs from the name; set, no code could be found.
bool CodeGroupeSTS(TImportExport& ie, bool avecFiltre, std::uint32_t& groupeSTS,
                   PErreurStatut& statut) {
  statut.reset();
  groupeSTS = 0;
  if (avecFiltre && !DBFDeVIZ::GroupeCourantExporte(ie.MultiEtablissement)) return true;
  const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
  const TGroupe g = *WinGroupe::Unite().Tampon();
  // A linked group takes the national name as it stands, with no limit of length and no search for
  // clashes.
  if (g.GroupeGEP != 0 && WinGroupeGEP::ExisteGroupeGEP(g.GroupeGEP)) {
    const std::string nomGEP = WinGroupeGEP::Unite().Vue()[g.GroupeGEP].Nom.str();
    if (!nomGEP.empty()) {
      ie.Correspondances[groupe] = nomGEP;
      groupeSTS = g.GroupeGEP;
      return true;
    }
  }
  const std::uint32_t etablissement = EtablissementDuRun(ie);
  const std::string base = BaseCodeGroupeSTS(g.Nom.str());
  std::set<std::string> pris;
  for (const auto& [numero, code] : ie.Correspondances)
    if (numero != groupe) pris.insert(code);
  // For "4EME LATIN" the first try is "4EME LAT". If another group has it, the base is cut to 7
  // and a letter follows: "4EME LAA", then "4EME LAB" up to Z. Next the base is cut to 6 and a
  // second letter comes into play, the first one running from A to Z again for each value of the
  // second.
  std::size_t longueur = 8;
  char i = 0, j = 0;
  std::string code;
  for (;;) {
    code = base.size() > longueur ? base.substr(0, longueur) : base;
    if (i) code += i;
    if (j) code += j;
    // A prefix added because of a division can produce the name of a national group, and the
    // reverse, so both are tried again until neither changes the code. Each change makes it
    // longer, so the loop ends.
    for (bool change = true; change;) {
      change = false;
      // A code grown beyond 8 characters is refused below: prefixing it
      // further could only run on.
      while (code.size() <= 8 && CodePrisParGroupeGEP(code, etablissement, groupe)) {
        code = "_" + code;
        change = true;
      }
      while (code.size() <= 8 && CodePrisParDivisionGEP(code, etablissement)) {
        code = "-" + code;
        change = true;
      }
    }
    // A prefix on a code of 8 characters makes 9 and is refused here, which sends the search on to
    // the next suffix; a shorter one such as "4B GR2" can be kept as "_4B GR2".
    if (!pris.count(code) && code.size() <= 8) break;
    // Every suffix of one and of two letters tried: no code is left for
    // the group, and the export cannot name it.
    if (i == 'Z' && j == 'Z') {
      statut = std::make_unique<TErreurStatut>(
          Traduction::TraduireFormat("ExportSTSWebCodeGroupeImpossible", g.Nom.str()),
          TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur);
      return false;
    }
    if (i == 0) {
      i = 'A';
      if (longueur == 8) longueur = 7;
    } else if (i == 'Z') {
      i = 0;
      if (j == 0) {
        j = 'A';
        // Done once, when the second letter appears, to leave room for both letters within the 8
        // characters.
        if (longueur > 0) --longueur;
      } else {
        ++j;
      }
    } else {
      ++i;
    }
  }
  ie.Correspondances[groupe] = code;
  // Case alone is not a change: "4b gr2" passes, while "4b gr.2" loses its dot and marks the
  // control that warns of modified names.
  if (code == Majuscules(g.Nom.str())) return true;
  ie.MarquerControle(2);
  return false;
}

void Initialiser() {
  Crochets::Declarer("ExportSTSWeb::Services", "zem_exchange_stsweb_export", Services,
                     {ZEM_CROCHET(TServices, ChoisirFichier, "FicExportSTSWeb"),
                      ZEM_CROCHET(TServices, Assistant, "FicSTSWEBAssistantExport")});
  // Both hooks start empty, and ExporterSTS tests them before calling: until a screen provides the
  // file chooser, mode 9 stops before writing.
  Services = {};
  Traduction::AjouterTextes(TextesExportSTSWeb);
}

// False only for a subject that exported courses use and that has no national counterpart. True
// with matiereSTS at 0 means that none is needed.
bool MatiereConforme(TImportExport& ie, std::uint32_t& matiereSTS) {
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  matiereSTS = WinRelationMatiereMatiereGEP::MatiereGEPDeMatiere(matiere, EtablissementDuRun(ie));
  if (matiereSTS != 0) return true;
  const bool exportee = DBFDeVIZ::MatiereCouranteAvecCoursExporte(ie.MultiEtablissement);
  // The search through the courses may leave another subject current, and callers rely on the one
  // they came with.
  if (matiere != 0) WinMatiere::Unite().AllerA(matiere);
  return !exportee;
}

// True with professeurSTS at 0 means the teacher is not exported; false means an exported teacher
// without a valid national link. Without the filter, the link is required of every teacher.
bool ProfesseurConforme(TImportExport& ie, bool avecFiltre, std::uint32_t& professeurSTS) {
  professeurSTS = 0;
  const std::uint32_t professeur = WinProfesseur::Unite().NumeroCourant();
  if (avecFiltre) {
    const bool exporte = DBFDeVIZ::ProfesseurCourantExporte(ie.MultiEtablissement);
    if (professeur != 0) WinProfesseur::Unite().AllerA(professeur);
    if (!exporte) return true;
  }
  const std::uint32_t gep =
      WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(professeur, EtablissementDuRun(ie));
  // A link to a national teacher that is no longer there names nobody.
  if (gep == 0 || !WinProfesseurGEP::ExisteProfesseurGEP(gep)) return false;
  professeurSTS = gep;
  return true;
}

bool ClasseConforme(TImportExport& ie, bool avecFiltre, std::uint32_t& divisionSTS) {
  divisionSTS = 0;
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  // Copied before the filter, which may move the current record; the tests below then still
  // concern the right class.
  const TClasse c = *WinClasse::Unite().Tampon();
  if (avecFiltre) {
    const bool exportee = DBFDeVIZ::RessourceCouranteAvecCours();
    if (classe != 0) WinClasse::Unite().AllerA(classe);
    if (!exportee) return true;
  }
  // In a base of several establishments, a class of another one is no concern of this run: it
  // conforms, with no division given.
  if (ie.MultiEtablissement && c.Etablissement != EtablissementDuRun(ie)) return true;
  if (c.DivisionGEP == 0 || !WinDivisionGEP::ExisteDivisionGEP(c.DivisionGEP)) return false;
  divisionSTS = c.DivisionGEP;
  return true;
}

}  // namespace zem::ExportSTSWeb
