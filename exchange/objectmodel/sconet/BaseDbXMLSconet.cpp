/*
 * Runs the import of a set of Sconet XML files, from recognising a file to handing its records
 * over. TrouverInfos pre-reads one file with a SAX handler that ends the parse by throwing as soon
 * as it knows enough. For the full reading, the file kinds declare which elements map to which
 * record classes, and DeclarerTables sets up the tables that receive them. Verifier then compares
 * the establishment codes found in the PARAMETRES records and keeps the common one in UAJ, and the
 * tables' Transferer passes the records on one by one. Terminer deletes the temporary folders
 * registered along the way.
 */
#include "exchange/objectmodel/sconet/BaseDbXMLSconet.h"

#include <filesystem>

#include "exchange/objectmodel/Table.h"
#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "framework/PagesDeCode.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"

namespace zem {

namespace BaseDbXMLSconet {

namespace {
const Traduction::TTexte Textes[] = {
    {"BaseDbXMLSconetEtablissementsDifferents",
     "Tous les fichiers ne concernent pas le même établissement !"},
    {"TableImporExportWarningTransfertVersZEM",
     "Certaines données de la table %s n'ont pas pu être transférées dans la base"},
};
}  // namespace

// Registers the texts that Verifier and Transferer look up by key, so it has to run before either
// of them reports anything.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace BaseDbXMLSconet

using namespace DbXMLReader;

// --- Files --------------------------------------------------------------------------

void TFichierXMLSconet::DeclarerNoeuds(TDbXMLReader& lecteur) const {
  // NoeudRacine comes from the constructor of the concrete kind. The three nodes declared here are
  // common to the kinds; the hook at the end adds those of the one being read.
  lecteur.DeclarerNoeud(NoeudRacine, GenreRacine);
  lecteur.DeclarerNoeud("DONNEES", GenreGroupe);
  // These records are what Verifier goes through later: field 0 gives the root element and so the
  // file, field 1 the establishment code.
  lecteur.DeclarerNoeud("PARAMETRES", GenreArticleImbrique, &ClasseTArticleDbSconetBEEParametres);
  DeclarerNoeudsDuGenre(lecteur);
}

// Keeps the final slash: "/home/ecole/export.zip" gives "/home/ecole/". A bare "export.zip" gives
// an empty string, and with no CheminOrigine the file's own folder is the answer.
std::string TFichierXMLSconet::DossierOrigine() const {
  if (CheminOrigine.empty()) return Dossier();
  const std::size_t p = CheminOrigine.find_last_of('/');
  return p == std::string::npos ? std::string() : CheminOrigine.substr(0, p + 1);
}

namespace {
// Sets what distinguishes one kind from another. The flag meme makes Verifier compare the file's
// establishment code with the others; adresses makes the pre-reading go on past the export date in
// search of an address.
void Initialiser(TFichierXMLSconet& f, const char* racine, const char* schema, bool meme,
                 bool adresses) {
  f.NoeudRacine = racine;
  f.Schema = schema;
  f.MemeEtablissement = meme;
  f.AdressesObligatoires = adresses;
}
}  // namespace

// Geography is not tied to one school, so with the first flag false its code is left out of the
// comparison in Verifier.
TFichierXMLSconetGeographie::TFichierXMLSconetGeographie() {
  Initialiser(*this, "BEE_GEOGRAPHIQUE", "BEE_Geographique.xsd", false, false);
}
void TFichierXMLSconetGeographie::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("PAYS_NATIONALITES", GenreTable,
                        &ClasseTArticleDbSconetBEEGeoPaysNationalite);
  lecteur.DeclarerNoeud("DEPARTEMENTS", GenreTable, &ClasseTArticleDbSconetBEEGeoDepartement);
  lecteur.DeclarerNoeud("COMMUNES", GenreTable, &ClasseTArticleDbSconetBEEGeoCommune);
}

TFichierXMLSconetEtablissement::TFichierXMLSconetEtablissement() {
  Initialiser(*this, "BEE_ETABLISSEMENTS", "BEE_Etablissement.xsd", false, false);
}
void TFichierXMLSconetEtablissement::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("ACADEMIES", GenreTable, &ClasseTArticleDbSconetBEEEtabmtAcademie);
  lecteur.DeclarerNoeud("ETABLISSEMENTS", GenreTable,
                        &ClasseTArticleDbSconetBEEEtabmtEtablissement);
}

TFichierXMLSconetCommun::TFichierXMLSconetCommun() {
  Initialiser(*this, "BEE_COMMUN", "BEE_Commun.xsd", true, false);
}
// UAJ and ANNEE_SCOLAIRE are declared as single nested records, the other two as tables of
// repeated ones.
void TFichierXMLSconetCommun::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("UAJ", GenreArticleImbrique, &ClasseTArticleDbSconetBEECommunUAJ);
  lecteur.DeclarerNoeud("ANNEE_SCOLAIRE", GenreArticleImbrique,
                        &ClasseTArticleDbSconetBEECommunAnneeScolaire);
  lecteur.DeclarerNoeud("PERIODES_PEDAGOGIQUES", GenreTable,
                        &ClasseTArticleDbSconetBEECommunPeriodePedagogique);
  lecteur.DeclarerNoeud("CALENDRIERS_FERMETURES", GenreTable,
                        &ClasseTArticleDbSconetBEECommunCalendrierFermeture);
}

TFichierXMLSconetNomenclature::TFichierXMLSconetNomenclature() {
  Initialiser(*this, "BEE_NOMENCLATURES", "BEE_Nomenclature.xsd", true, false);
}
// The structures file refers to MEFS and CONTRATS by code, which is why DeclarerTables lists these
// tables ahead of the structure ones.
void TFichierXMLSconetNomenclature::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("MEFS", GenreTable, &ClasseTArticleDbSconetBEENomencMEF);
  lecteur.DeclarerNoeud("MATIERES", GenreTable, &ClasseTArticleDbSconetBEENomencMatiere);
  lecteur.DeclarerNoeud("PROGRAMMES", GenreTable, &ClasseTArticleDbSconetBEENomencProgramme);
  lecteur.DeclarerNoeud("OPTIONS_OBLIGATOIRES", GenreTable, &ClasseTArticleDbSconetBEENomencOptionObligatoire);
  lecteur.DeclarerNoeud("MODALITES_ELECTION", GenreTable, &ClasseTArticleDbSconetBEENomencModaliteElection);
  lecteur.DeclarerNoeud("REGIMES", GenreTable, &ClasseTArticleDbSconetBEENomencRegime);
  lecteur.DeclarerNoeud("LIENS_PARENTE", GenreTable, &ClasseTArticleDbSconetBEENomencLienParente);
  lecteur.DeclarerNoeud("BOURSES", GenreTable, &ClasseTArticleDbSconetBEENomencBourse);
  lecteur.DeclarerNoeud("PROFESSIONS", GenreTable, &ClasseTArticleDbSconetBEENomencProfession);
  lecteur.DeclarerNoeud("SITUATIONS_EMPLOI", GenreTable, &ClasseTArticleDbSconetBEENomencSituationEmploi);
  lecteur.DeclarerNoeud("PCS_SITUATIONS_EMPLOI", GenreTable, &ClasseTArticleDbSconetBEENomencPCSSituation);
  lecteur.DeclarerNoeud("PROVENANCES", GenreTable, &ClasseTArticleDbSconetBEENomencProvenance);
  lecteur.DeclarerNoeud("MOTIFS_SORTIE", GenreTable, &ClasseTArticleDbSconetBEENomencMotifSortie);
  lecteur.DeclarerNoeud("STATUTS_ELEVE", GenreTable, &ClasseTArticleDbSconetBEENomencStatutEleve);
  lecteur.DeclarerNoeud("CONTRATS", GenreTable, &ClasseTArticleDbSconetBEENomencContrat);
  lecteur.DeclarerNoeud("TYPES_ETABLISSEMENT", GenreTable, &ClasseTArticleDbSconetBEENomencTypeEtablissement);
}


TFichierXMLSconetStructures::TFichierXMLSconetStructures() {
  Initialiser(*this, "BEE_STRUCTURES", "BEE_Structure.xsd", true, false);
}
// The two APPARTENANCE nodes also appear as nested tables in the descriptions of DIVISION and
// GROUPE. MEFS_APPARTENANCE leads to the same record class under both parents.
void TFichierXMLSconetStructures::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("DIVISIONS", GenreTable, &ClasseTArticleDbSconetBEEStructDivision);
  lecteur.DeclarerNoeud("MEFS_APPARTENANCE", GenreTable,
                        &ClasseTArticleDbSconetBEEStructMEFAppartenace);
  lecteur.DeclarerNoeud("GROUPES", GenreTable, &ClasseTArticleDbSconetBEEStructGroupe);
  lecteur.DeclarerNoeud("DIVISIONS_APPARTENANCE", GenreTable,
                        &ClasseTArticleDbSconetBEEStructDivisionsAppartenance);
}

TFichierXMLSconetEleve::TFichierXMLSconetEleve() {
  Initialiser(*this, "BEE_ELEVES", "BEE_Eleve.xsd", true, false);
}
// BOURSES names a different record class here than in the nomenclature file, and ADRESSES a
// different one than in the responsables file. The mapping therefore belongs to the kind and
// cannot be shared.
void TFichierXMLSconetEleve::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("ELEVES", GenreTable, &ClasseTArticleDbSconetBEEEleveEleve);
  lecteur.DeclarerNoeud("OPTIONS", GenreTable, &ClasseTArticleDbSconetBEEEleveOption);
  lecteur.DeclarerNoeud("STRUCTURES", GenreTable, &ClasseTArticleDbSconetBEEEleveStructuresEleve);
  lecteur.DeclarerNoeud("BOURSES", GenreTable, &ClasseTArticleDbSconetBEEEleveBourse);
  lecteur.DeclarerNoeud("ADRESSES", GenreTable, &ClasseTArticleDbSconetBEEEleveAdresse);
}

// The one kind with both flags set: its establishment is compared, and its pre-reading runs on to
// the first ADRESSE.
TFichierXMLSconetResponsable::TFichierXMLSconetResponsable() {
  Initialiser(*this, "BEE_RESPONSABLES", "BEE_Responsable.xsd", true, true);
}
void TFichierXMLSconetResponsable::DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const {
  lecteur.DeclarerNoeud("PERSONNES", GenreTable, &ClasseTArticleDbSconetBEERespPersonne);
  lecteur.DeclarerNoeud("RESPONSABLES", GenreTable,
                        &ClasseTArticleDbSconetBEERespResponsableEleve);
  lecteur.DeclarerNoeud("ADRESSES", GenreTable, &ClasseTArticleDbSconetBEERespAdresse);
}

// --- Pre-reading ----------------------------------------------------------------------

void TTrouveInfosSconet::startElement(const std::string& uri, const std::string& nomLocal,
                                      const std::string& nomQualifie,
                                      const TAttributsSax& attributs) {
  TTraitementSax::startElement(uri, nomLocal, nomQualifie, attributs);
  element_ = nomLocal;
  texte_.clear();
  // An empty NoeudRacine means that no element has been seen yet, so this one is the root.
  if (NoeudRacine.empty()) {
    NoeudRacine = nomLocal;
    const TFichierXMLSconet* genre = nullptr;
    for (const auto& f : genres_)
      if (f->NoeudRacine == nomLocal) {
        genre = dynamic_cast<const TFichierXMLSconet*>(f.get());
        break;
      }
    // With no matching kind, or a match that is not a Sconet file, reading further is pointless.
    // The root's name is already stored and still reaches the caller.
    if (!genre) throw TArret{};
    AdressesObligatoires = genre->AdressesObligatoires;
    return;
  }
  // One address is enough to answer the question. A file without any is read to its end and leaves
  // AvecAdresses false.
  if (AdressesObligatoires && nomLocal == "ADRESSE") {
    AvecAdresses = true;
    throw TArret{};
  }
}

void TTrouveInfosSconet::characters(const std::string& texte) {
  // The parser may hand an element's text over in several chunks.
  if (!element_.empty()) texte_ += texte;
}

void TTrouveInfosSconet::endElement(const std::string& uri, const std::string& nomLocal,
                                    const std::string& nomQualifie) {
  TTraitementSax::endElement(uri, nomLocal, nomQualifie);
  // Holds just for an element that ends without having had children, since a child's start
  // replaces element_ and its end clears it. The end of a container named UAJ therefore does not
  // overwrite the code already found.
  if (nomLocal == element_) {
    if (element_ == "UAJ") {
      UAJ = texte_;
    } else if (element_ == "DATE_EXPORT") {
      DateExport = TConversionBaseDbXML::TexteVersDate(texte_);
      // For kinds that need no address the parse ends here, so the establishment code is picked up
      // if it comes before the export date.
      if (!AdressesObligatoires) throw TArret{};
    }
  }
  // With element_ empty, characters ignores the blanks and line breaks between two elements.
  element_.clear();
  texte_.clear();
}

// The result tells whether a reader was available, not whether the file was understood: an
// unreadable file still gives true, with infos holding whatever was found before the failure.
// Callers have to look at the fields themselves.
bool TBaseDbXMLSconet::TrouverInfos(const std::string& fichier,
                                    const std::vector<std::unique_ptr<TFichierXML>>& genres,
                                    PLecteurSax lecteur, std::string& message,
                                    TInfosFichierSconet& infos) {
  infos = TInfosFichierSconet{};
  if (!lecteur) {
    TUtilitairesSAX::CreerLecteur("MSXML", message, lecteur);
    if (!lecteur) return false;
  }
  TGestionnaireErreurSax gestionnaire;
  TTrouveInfosSconet trouve(genres);
  // The reader may belong to the caller and already carry handlers. They are kept aside and put
  // back, because the two used here are local and die on return.
  TTraitementSax* ancienTraitement = lecteur->Traitement();
  TGestionnaireErreurSax* ancienGestionnaire = lecteur->GestionnaireErreur();
  lecteur->DefinirGestionnaireErreur(&gestionnaire);
  lecteur->DefinirTraitement(&trouve);
  // TArret, the handler's normal way to stop, is private to it and is received here along with
  // real errors, so both ends of the parse continue with the restoring below.
  try {
    lecteur->Analyser(fichier);
  } catch (...) {
    // The head read, a file that is no XML or cannot be read: what was
    // found so far is the answer.
  }
  lecteur->DefinirTraitement(ancienTraitement);
  lecteur->DefinirGestionnaireErreur(ancienGestionnaire);
  infos.NoeudRacine = trouve.NoeudRacine;
  infos.UAJ = trouve.UAJ;
  infos.DateExport = trouve.DateExport;
  infos.AvecAdresses = trouve.AvecAdresses;
  return true;
}

// --- The base -------------------------------------------------------------------------

TBaseDbXMLSconet::TBaseDbXMLSconet() = default;
// Frees the list of temporary folders but leaves the folders on disk; deleting them is the work of
// Terminer, which has to be called before.
TBaseDbXMLSconet::~TBaseDbXMLSconet() = default;

// Registers a creating function per kind, not an object. A kind absent from this list is not
// offered to the base.
void TBaseDbXMLSconet::DeclarerFichiers(TListeClassesFichiersXML& classes) {
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetGeographie>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetEtablissement>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetCommun>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetNomenclature>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetStructures>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetEleve>);
  AjouterClasse(classes, &CreerFichierXML<TFichierXMLSconetResponsable>);
}

void TBaseDbXMLSconet::DeclarerTables(TListeDefinitionsTables& definitions) {
  // In this order: the look-ups by code while reading need the tables they
  // search, and the transfer visits the tables in it.
  const TClasseArticleDbXML* const classes[] = {
      &ClasseTArticleDbSconetBEEParametres,
      &ClasseTArticleDbSconetBEEGeoPaysNationalite,
      &ClasseTArticleDbSconetBEEGeoDepartement,
      &ClasseTArticleDbSconetBEEGeoCommune,
      &ClasseTArticleDbSconetBEECommunUAJ,
      &ClasseTArticleDbSconetBEECommunAnneeScolaire,
      &ClasseTArticleDbSconetBEECommunPeriodePedagogique,
      &ClasseTArticleDbSconetBEECommunCalendrierFermeture,
      &ClasseTArticleDbSconetBEENomencMEF,
      &ClasseTArticleDbSconetBEENomencMatiere,
      &ClasseTArticleDbSconetBEENomencProgramme,
      &ClasseTArticleDbSconetBEENomencOptionObligatoire,
      &ClasseTArticleDbSconetBEENomencModaliteElection,
      &ClasseTArticleDbSconetBEENomencRegime,
      &ClasseTArticleDbSconetBEENomencLienParente,
      &ClasseTArticleDbSconetBEENomencBourse,
      &ClasseTArticleDbSconetBEENomencProfession,
      &ClasseTArticleDbSconetBEENomencSituationEmploi,
      &ClasseTArticleDbSconetBEENomencPCSSituation,
      &ClasseTArticleDbSconetBEENomencProvenance,
      &ClasseTArticleDbSconetBEENomencMotifSortie,
      &ClasseTArticleDbSconetBEENomencStatutEleve,
      &ClasseTArticleDbSconetBEENomencContrat,
      &ClasseTArticleDbSconetBEENomencTypeEtablissement,
      &ClasseTArticleDbSconetBEEStructDivision,
      &ClasseTArticleDbSconetBEEStructMEFAppartenace,
      &ClasseTArticleDbSconetBEEStructGroupe,
      &ClasseTArticleDbSconetBEEStructDivisionsAppartenance,
      &ClasseTArticleDbSconetBEEEtabmtAcademie,
      &ClasseTArticleDbSconetBEEEtabmtEtablissement,
      &ClasseTArticleDbSconetBEEEleveAdresse,
      &ClasseTArticleDbSconetBEEEleveBourse,
      &ClasseTArticleDbSconetBEEEleveEleve,
      &ClasseTArticleDbSconetBEEEleveScolariteAnDernier,
      &ClasseTArticleDbSconetBEEEleveOption,
      &ClasseTArticleDbSconetBEEEleveOptionEleve,
      &ClasseTArticleDbSconetBEEEleveStructuresEleve,
      &ClasseTArticleDbSconetBEEEleveStructures,
      &ClasseTArticleDbSconetBEERespPersonne,
      &ClasseTArticleDbSconetBEERespResponsableEleve,
      &ClasseTArticleDbSconetBEERespAdresse,
  };
  // All the tables are made as TTableDbXMLSconet, so they share its Transferer; the record class
  // passed along is what tells them apart.
  for (const TClasseArticleDbXML* classe : classes)
    AjouterTable(definitions, &CreerTableDbXML<TTableDbXMLSconet>, classe);
}

std::string TBaseDbXMLSconet::LireDernierDossier() { return Registre::LireSession("Import Sconet"); }

void TBaseDbXMLSconet::EcrireDernierDossier(const std::string& dossier) {
  // The folder of the last file read may be a temporary one: the user's is
  // the folder the file was chosen in.
  std::string choisi = dossier;
  // The first selected file whose folder is exactly the text received decides. For a file
  // extracted to a temporary folder from "/home/ecole/export.zip", "/home/ecole/" is remembered;
  // without a match, the folder received is kept.
  for (const auto& f : Fichiers)
    if (const auto* s = dynamic_cast<const TFichierXMLSconet*>(f.get()))
      if (s->Selectionne && s->Dossier() == dossier) {
        choisi = s->DossierOrigine();
        break;
      }
  Registre::EcrireSession("Import Sconet", choisi);
}

// Does nothing when no folder was registered, and a second call finds the list gone and returns at
// once.
void TBaseDbXMLSconet::Terminer() {
  if (!DossiersTemporaires) return;
  for (const std::string& dossier : *DossiersTemporaires) {
    // With an error code these calls report failure without throwing, so a folder that cannot be
    // removed does not keep the loop from reaching the next. A folder registered twice is no
    // longer a directory the second time and is skipped.
    std::error_code code;
    const std::filesystem::path chemin(PagesDeCode::AnsiVersUtf8(dossier));
    if (std::filesystem::is_directory(chemin, code)) std::filesystem::remove_all(chemin, code);
  }
  DossiersTemporaires.reset();
}

// The list is created on the first call. Terminer removes what is registered here with its whole
// content, so pass folders made for the import, never one the user chose.
void TBaseDbXMLSconet::AjouterDossierTemporaire(const std::string& dossier) {
  if (!DossiersTemporaires) DossiersTemporaires = std::make_unique<std::vector<std::string>>();
  DossiersTemporaires->push_back(dossier);
}

// Whatever status the base check returns, a warning included, ends the verification before the
// establishments are compared.
PErreurStatut TBaseDbXMLSconet::Verifier() {
  if (PErreurStatut statut = TBaseDbXML::Verifier()) return statut;
  TTableDbXML* table = TableDeClasseXML(&ClasseTArticleDbSconetBEEParametres);
  // Without parameter records there is nothing to compare: the check succeeds and UAJ keeps its
  // earlier value.
  if (!table || table->NombreArticles == 0) return nullptr;
  bool premier = true;
  std::string reference;
  // Records are numbered from 1, so the last number is included.
  for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(table->NombreArticles); ++n) {
    TArticle* parametres = table->Article(n);
    if (!parametres) continue;
    // The root element in field 0 leads back to the file the record came from. A root that matches
    // no Sconet file gives null, and the record is skipped.
    const auto* fichier =
        dynamic_cast<const TFichierXMLSconet*>(FichierDeRacine(parametres->LireChaine(0)));
    if (!fichier || !fichier->MemeEtablissement) continue;
    const std::string uaj = parametres->LireChaine(1);
    // A flag marks the first code, as an empty code is also a value to compare. With geography at
    // A and two bound files at B, the check passes and gives B; with bound files at B and C it
    // fails at C.
    if (premier) {
      reference = uaj;
      premier = false;
    } else if (uaj != reference) {
      return std::make_unique<TErreurStatut>(
          Traduction::Traduire("BaseDbXMLSconetEtablissementsDifferents"),
          TErreurStatut::StatutErreur);
    }
  }
  // Reached when the compared codes agree. If no file took part in the comparison, this sets UAJ
  // to an empty string.
  UAJ = reference;
  return nullptr;
}

// --- Transfer -------------------------------------------------------------------------

bool BaseDbXMLSconet::TTransfertArticle::Traiter(TListeArticles&) {
  auto* article = dynamic_cast<TArticleDbXML*>(ArticleCourant());
  if (!article) return false;
  // The record receives its base before its own Transferer runs.
  article->Base = Base;
  Erreur = article->Transferer();
  // A warning is logged and then dropped, so the result stays false and Erreur is free for the
  // next record. One already meant for the user does not set the flag, which spares a second
  // message about it from the table.
  if (TErreurStatut::EstAvertissement(Erreur.get())) {
    Base->JournaliserStatut(Erreur.get());
    if (!TErreurStatut::EstPourUtilisateur(Erreur.get())) AvecAvertissement = true;
    Erreur.reset();
  }
  return TErreurStatut::EstErreur(Erreur.get());
}

PErreurStatut TTableDbXMLSconet::Transferer() {
  auto* base = dynamic_cast<TBaseDbXML*>(Base);
  BaseDbXMLSconet::TTransfertArticle visiteur(base);
  Parcourir(NumeroIndex0, visiteur);
  // An error takes precedence over the warnings met before it. It is moved out because the visitor
  // is local and owns it.
  if (TErreurStatut::EstErreur(visiteur.Erreur.get())) return std::move(visiteur.Erreur);
  // However many records gave a warning, the table returns a single one: three flagged records
  // make three log entries and one message to the user.
  if (visiteur.AvecAvertissement)
    return std::make_unique<TErreurStatut>(
        Traduction::TraduireFormat("TableImporExportWarningTransfertVersZEM",
                                   std::string(NomClasse())),
        TErreurStatut::StatutAvertissement | TErreurStatut::StatutPourUtilisateur);
  return nullptr;
}

}  // namespace zem
