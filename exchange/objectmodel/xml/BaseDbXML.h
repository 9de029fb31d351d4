#pragma once
// An XML base: an object-model base made to import a set of XML files. It
// knows which file kinds it reads and which tables it holds, reads the files
// the user chose with the XML reader, then transfers the tables' articles
// into the timetable base. The declarations, the dialogs and the transfer
// belong to its subclasses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/Referentiel.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "framework/DateHeure.h"
#include "framework/Traceur.h"
#include "framework/noyau/Patience.h"
#include "store/ErreurStatut.h"

namespace zem {

class TDbXMLReader;
class TClasseArticleDbXML;

// One file to read; one subclass per file kind.
class TFichierXML : public TObject {
 public:
  const char* NomClasse() const override { return "TFichierXML"; }
  // Declares the file's upper-level elements in a reader.
  virtual void DeclarerNoeuds(TDbXMLReader& lecteur) const = 0;
  // The folder of Chemin.
  std::string Dossier() const;

  std::string Chemin;  // the file's full path
  std::string Schema;  // its schema file, carried, not used for validation
  bool Selectionne = false;
  std::string NoeudRacine;  // the name of the root element of the kind
};

// A file kind as the XML bases declare it: what makes a file object of it.
using TClasseFichierXML = std::unique_ptr<TFichierXML> (*)();
using TListeClassesFichiersXML = std::vector<TClasseFichierXML>;

template <class F>
std::unique_ptr<TFichierXML> CreerFichierXML() {
  return std::make_unique<F>();
}

class TDefinitionTable : public TObject {
 public:
  const char* NomClasse() const override { return "TDefinitionTable"; }
  TClasseTableDbXML ClasseTable = nullptr;
  const TClasseArticleDbXML* ClasseArticle = nullptr;
};

using TListeDefinitionsTables = std::vector<std::unique_ptr<TDefinitionTable>>;

extern const TInfoClasse ClasseTBaseDbXML;

class TBaseDbXML : public TBase {
 public:
  TBaseDbXML();
  ~TBaseDbXML() override;
  const char* NomClasse() const override { return "TBaseDbXML"; }
  TClass ClasseBase() const override { return &ClasseTBaseDbXML; }

  // --- What a subclass declares and decides --------------------------------------
  // The file kinds, in reading order (AjouterClasse).
  virtual void DeclarerFichiers(TListeClassesFichiersXML& classes) = 0;
  // One AjouterTable per table.
  virtual void DeclarerTables(TListeDefinitionsTables& definitions) = 0;
  virtual std::string LireDernierDossier() { return {}; }
  virtual void EcrireDernierDossier(const std::string& /*dossier*/) {}
  // The end of the reading phase, in every case.
  virtual void Terminer() {}
  // The user's choice of files (Chemin and Selectionne of each); false when cancelled.
  virtual bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                               const std::string& dossier) = 0;
  // True to transfer after a reading without failure.
  virtual bool ConfirmerTransfert() = 0;
  // False stops the import before anything is done.
  virtual bool PeutImporter() = 0;
  virtual PErreurStatut FinaliserTransfert() = 0;
  // May change a definition as it is added.
  virtual void AdapterDefinitionTable(TDefinitionTable& definition) = 0;
  // Checks before the transfer; a status stops it.
  virtual PErreurStatut Verifier() { return nullptr; }
  virtual PErreurStatut Transferer();
  virtual PErreurStatut ApresTransfert() { return nullptr; }
  // Reads the chosen files.
  virtual PErreurStatut LireFichiers(bool& abandon);
  // The whole import.
  virtual void Importer(bool& abandon);
  // The import's wait window; none reads without showing anything. With the
  // journal on, the lines shown go to its trace and, once the import is
  // over, it waits for the user to close it: a window made with the trace
  // option shows them.
  virtual TFenetrePatience* FenetreAttente() = 0;

  // --- What the frame gives ------------------------------------------------------
  static void AjouterClasse(TListeClassesFichiersXML& classes, TClasseFichierXML classe);
  void AjouterTable(TListeDefinitionsTables& definitions, TClasseTableDbXML classeTable,
                    const TClasseArticleDbXML* classeArticle);
  TTableDbXML* TableDeClasseXML(const TClasseArticle* classe);
  // The first file whose root element is that name, case ignored; none.
  TFichierXML* FichierDeRacine(const std::string& nom) const;
  bool Correspondance(const TClasseArticle& classe, std::uint32_t numero,
                      std::uint32_t& enregistrement);
  // Type 0 information, 1 warning, 2 error.
  void Journaliser(std::uint8_t type, const std::string& texte, bool afficher);
  void JournaliserStatut(const TErreurStatut* statut);
  void ViderJournal();

  bool Journal = false;
  std::unique_ptr<TCustomTraceur> Traceur;
  std::string DernierMessage;
  TDateTime DateFichier = 0;
  std::vector<std::unique_ptr<TFichierXML>> Fichiers;
  std::unique_ptr<TFenetrePatience> FenetrePatience;

 private:
  void Masquer();
};

namespace BaseDbXML {
void Initialiser();
}  // namespace BaseDbXML

}  // namespace zem
