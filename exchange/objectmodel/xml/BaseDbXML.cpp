/*
 * Runs a whole XML import: Importer declares the file kinds and tables, LireFichiers has the files
 * chosen and reads them into the tables, and Transferer then sends the tables to the timetable
 * base once the user confirms. Failures travel up as a status, null meaning success, and Importer
 * reports the final one. Fichiers lasts for one import while the tables stay in the base. The
 * journal functions share DernierMessage, which keeps the window from showing one text twice
 * running.
 */
#include "exchange/objectmodel/xml/BaseDbXML.h"

#include <filesystem>

#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "framework/PagesDeCode.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace BaseDbXML {

namespace {

const Traduction::TTexte Textes[] = {
    {"BaseDbXMLFichierInexistant", "Le fichier %s n'existe pas !"},
    {"BaseDbXMLImportationFichier", "Importation du fichier %s"},
    {"BaseDbXMLImportTermine", "Import terminé"},
    {"ImportExportTraitementEnEchec", "Le traitement a échoué"},
    {"ImportExportTraitementOK", "Le traitement s'est terminé correctement"},
};

std::string NomSansDossier(const std::string& chemin) {
  const std::size_t p = chemin.find_last_of('/');
  return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

// The error_code overload returns false when the path can't be examined, where the other would
// throw; an empty path or a folder is false too.
bool FichierExiste(const std::string& chemin) {
  std::error_code code;
  return !chemin.empty() &&
         std::filesystem::is_regular_file(PagesDeCode::AnsiVersUtf8(chemin), code);
}

}  // namespace

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace BaseDbXML

const TInfoClasse ClasseTBaseDbXML{"TBaseDbXML", &ClasseTBase};

// Keeps the final slash: "/a/b.xml" gives "/a/", and "b.xml" gives an empty text.
std::string TFichierXML::Dossier() const {
  const std::size_t p = Chemin.find_last_of('/');
  return p == std::string::npos ? std::string() : Chemin.substr(0, p + 1);
}

TBaseDbXML::TBaseDbXML() = default;
TBaseDbXML::~TBaseDbXML() = default;

void TBaseDbXML::AjouterClasse(TListeClassesFichiersXML& classes, TClasseFichierXML classe) {
  classes.push_back(classe);
}

void TBaseDbXML::AjouterTable(TListeDefinitionsTables& definitions, TClasseTableDbXML classeTable,
                              const TClasseArticleDbXML* classeArticle) {
  auto definition = std::make_unique<TDefinitionTable>();
  definition->ClasseTable = classeTable;
  definition->ClasseArticle = classeArticle;
  definitions.push_back(std::move(definition));
  // Works on the stored definition, since the local pointer is null after the move.
  AdapterDefinitionTable(*definitions.back());
}

TTableDbXML* TBaseDbXML::TableDeClasseXML(const TClasseArticle* classe) {
  return dynamic_cast<TTableDbXML*>(TableDeClasse(classe));
}

// If two kinds shared a root name, the one declared first would be found.
TFichierXML* TBaseDbXML::FichierDeRacine(const std::string& nom) const {
  for (const auto& f : Fichiers)
    if (ComparerTexteLocale(f->NoeudRacine, nom, true) == 0) return f.get();
  return nullptr;
}

bool TBaseDbXML::Correspondance(const TClasseArticle& classe, std::uint32_t numero,
                                std::uint32_t& enregistrement) {
  enregistrement = 0;
  TTableDbXML* table = TableDeClasseXML(&classe);
  return table && table->Correspondance(numero, enregistrement);
}

// The trace gets every message, with its prefix; the window gets the bare text, and only if it
// differs from the last one shown. Three identical warnings in a row thus make three trace lines
// but one window line. Without Journal, nothing is written at all.
void TBaseDbXML::Journaliser(std::uint8_t type, const std::string& texte, bool afficher) {
  if (!Journal) return;
  const char* prefixe = type == 1 ? "WARNING : " : type == 2 ? "ERREUR : " : "";
  if (Traceur) Traceur->Ecrire(prefixe + texte);
  if (afficher && texte != DernierMessage) {
    DernierMessage = texte;
    // The window puts each line on its own.
    if (TFenetrePatience* fenetre = FenetreAttente()) fenetre->AjouterTrace(texte);
    Noyau::TraiterMessages();
  }
}

// Transferer passes null here for a table that had nothing to say. Error is tested before warning,
// so a status carrying both is logged as an error.
void TBaseDbXML::JournaliserStatut(const TErreurStatut* statut) {
  if (!TErreurStatut::EstARapporter(statut)) return;
  const std::uint8_t type = TErreurStatut::EstErreur(statut)          ? 2
                            : TErreurStatut::EstAvertissement(statut) ? 1
                                                                      : 0;
  Journaliser(type, statut->Message, TErreurStatut::EstPourUtilisateur(statut));
}

// The empty text also replaces DernierMessage, so the next message appears even if it repeats the
// one before the gap.
void TBaseDbXML::ViderJournal() { Journaliser(0, std::string(), true); }

void TBaseDbXML::Masquer() {
  if (TFenetrePatience* fenetre = FenetreAttente()) fenetre->Masquer();
}

PErreurStatut TBaseDbXML::Transferer() {
  if (PErreurStatut statut = Verifier()) return statut;
  for (TCustomTable* t : ListeTables(ClasseTArticle)) {
    auto* table = dynamic_cast<TTableDbXML*>(t);
    if (!table) continue;
    // Any status from AvantTransfert, even a warning, skips this table's own transfer; only an
    // error also stops the tables after it.
    PErreurStatut statut = table->AvantTransfert();
    if (!statut) statut = table->Transferer();
    if (TErreurStatut::EstErreur(statut.get())) return statut;
    JournaliserStatut(statut.get());
  }
  return ApresTransfert();
}

PErreurStatut TBaseDbXML::LireFichiers(bool& abandon) {
  // Stays true until files are chosen, so a cancelled choice returns a null status with abandon
  // true, which Importer must not take for a completed reading.
  abandon = true;
  const std::string dossier = LireDernierDossier();
  if (!ChoisirFichiers(Fichiers, dossier)) {
    Terminer();
    return nullptr;
  }
  auto lecteur = std::make_unique<TDbXMLReader>(this, nullptr, nullptr, nullptr);
  abandon = false;
  TFenetrePatience* fenetre = FenetreAttente();
  if (fenetre) fenetre->Afficher();
  PErreurStatut reponse;
  bool interrompu = false;
  const TFichierXML* dernier = nullptr;
  for (const auto& fichier : Fichiers) {
    if (!fichier->Selectionne) continue;
    if (!BaseDbXML::FichierExiste(fichier->Chemin)) {
      reponse = std::make_unique<TErreurStatut>(
          Traduction::TraduireFormat("BaseDbXMLFichierInexistant", fichier->Chemin),
          TErreurStatut::StatutErreur);
      interrompu = true;
      break;
    }
    if (fenetre) fenetre->SetTexteInfoProgression(BaseDbXML::NomSansDossier(fichier->Chemin));
    // One reader serves all the files, so the element names of the previous kind must go before
    // this kind declares its own.
    lecteur->ViderDeclarations();
    fichier->DeclarerNoeuds(*lecteur);
    Journaliser(0, Traduction::TraduireFormat("BaseDbXMLImportationFichier", fichier->Chemin),
                true);
    // Set before reading, so the folder of a file that fails to read is still the one remembered.
    dernier = fichier.get();
    PErreurStatut statut = lecteur->LireFichier(fichier->Chemin, fichier->Schema);
    if (TErreurStatut::EstAbandon(statut.get())) {
      abandon = true;
      interrompu = true;
      break;
    }
    // Any status ends the reading, whatever its severity; the remaining files are not opened.
    if (statut) {
      reponse = std::move(statut);
      break;
    }
  }
  if (fenetre) fenetre->SetTexteInfoProgression(Traduction::Traduire("BaseDbXMLImportTermine"));
  lecteur.reset();
  // A read error leaves interrompu false, so the folder is saved and Terminer runs; a missing file
  // or an abandon skips both.
  if (!interrompu) {
    if (dernier) EcrireDernierDossier(dernier->Dossier());
    Terminer();
  }
  return reponse;
}

// When PeutImporter refuses, the return leaves abandon false and reports nothing from here.
void TBaseDbXML::Importer(bool& abandon) {
  abandon = false;
  if (!PeutImporter()) return;
  PErreurStatut statut;
  try {
    TListeClassesFichiersXML classes;
    DeclarerFichiers(classes);
    for (TClasseFichierXML classe : classes) Fichiers.push_back(classe());
    TListeDefinitionsTables definitions;
    DeclarerTables(definitions);
    // The tables of an earlier import stay, with their articles: a second
    // table of one class would hide both from their look-up.
    for (const auto& d : definitions)
      if (d->ClasseTable && d->ClasseArticle && ListeTables(*d->ClasseArticle).empty())
        d->ClasseTable(*d->ClasseArticle, this);
    SetEtat(EI_EnChargement);
    try {
      statut = LireFichiers(abandon);
    } catch (...) {
      // The loading state must end on the exception path too, or the base would remain in it after
      // the throw.
      SetEtat(EI_Valide);
      throw;
    }
    SetEtat(EI_Valide);
    if (!abandon && !statut) {
      Masquer();
      if (ConfirmerTransfert()) {
        statut = Transferer();
        if (!statut) statut = FinaliserTransfert();
      } else {
        // A refusal transfers nothing, though the articles read stay in their tables.
        abandon = true;
      }
    }
  } catch (...) {
    Fichiers.clear();
    Masquer();
    throw;
  }
  // Emptied here and on the exception path, since each import appends a new set of file kinds.
  Fichiers.clear();
  if (statut) {
    JournaliserStatut(statut.get());
    if (Journal) {
      ViderJournal();
      Journaliser(2, Traduction::Traduire("ImportExportTraitementEnEchec"), true);
    } else {
      Masquer();
      TBoutonsMessage boutons;
      boutons.Inclure(mdbOk);
      VclDialogue::AfficherMessage(true, statut->Message,
                                   Traduction::Traduire("ImportExportTraitementEnEchec"),
                                   gmInformation, boutons);
    }
  } else {
    ViderJournal();
    Journaliser(0, Traduction::Traduire("ImportExportTraitementOK"), true);
  }
  // Masquer may have hidden the window before the confirmation, so it is shown again and held
  // until the user closes it; an abandoned import doesn't wait.
  if (Journal && !abandon) {
    if (TFenetrePatience* fenetre = FenetreAttente()) {
      fenetre->Afficher();
      fenetre->AttendreFermeture();
    }
  }
  Masquer();
}

}  // namespace zem
