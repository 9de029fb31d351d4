#pragma once
// The XML base of an import of the national students database's exports:
// the seven file kinds, the quick pre-reading that tells a file's kind, its
// establishment and its export date, the check that the establishment files
// belong to one school, and the table class whose transfer hands each record
// to its own transfer.

#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/ListeArticles.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "exchange/objectmodel/xml/UtilitairesSAX.h"

namespace zem {

class TBaseDbXMLSconet;

// One file of an export; one subclass per kind.
class TFichierXMLSconet : public TFichierXML {
 public:
  const char* NomClasse() const override { return "TFichierXMLSconet"; }
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
  // The folder the user chose the file in (the archive's, for an extracted file).
  std::string DossierOrigine() const;

  bool MemeEtablissement = false;
  bool AdressesObligatoires = false;
  TDateTime DateExport = 0;
  std::string UAJ;
  std::string CheminOrigine;

 protected:
  // The kind's own upper-level elements.
  virtual void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const = 0;
};

class TFichierXMLSconetGeographie : public TFichierXMLSconet {
 public:
  TFichierXMLSconetGeographie();
  const char* NomClasse() const override { return "TFichierXMLSconetGeographie"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetEtablissement : public TFichierXMLSconet {
 public:
  TFichierXMLSconetEtablissement();
  const char* NomClasse() const override { return "TFichierXMLSconetEtablissement"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetCommun : public TFichierXMLSconet {
 public:
  TFichierXMLSconetCommun();
  const char* NomClasse() const override { return "TFichierXMLSconetCommun"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetNomenclature : public TFichierXMLSconet {
 public:
  TFichierXMLSconetNomenclature();
  const char* NomClasse() const override { return "TFichierXMLSconetNomenclature"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetStructures : public TFichierXMLSconet {
 public:
  TFichierXMLSconetStructures();
  const char* NomClasse() const override { return "TFichierXMLSconetStructures"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetEleve : public TFichierXMLSconet {
 public:
  TFichierXMLSconetEleve();
  const char* NomClasse() const override { return "TFichierXMLSconetEleve"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};
class TFichierXMLSconetResponsable : public TFichierXMLSconet {
 public:
  TFichierXMLSconetResponsable();
  const char* NomClasse() const override { return "TFichierXMLSconetResponsable"; }

 protected:
  void DeclarerNoeudsDuGenre(TDbXMLReader& lecteur) const override;
};

// What the pre-reading of one file gives; all empty for a file not identified.
struct TInfosFichierSconet {
  std::string NoeudRacine;
  std::string UAJ;
  TDateTime DateExport = 0;
  bool AvecAdresses = false;
};

// Reads the head of a file only: its first element, then the establishment
// code and the export date of its parameters; a kind that needs addresses
// is read on to its first address.
class TTrouveInfosSconet : public TTraitementSax {
 public:
  explicit TTrouveInfosSconet(const std::vector<std::unique_ptr<TFichierXML>>& genres)
      : genres_(genres) {}
  const char* NomClasse() const override { return "TTrouveInfosSconet"; }
  void startElement(const std::string& uri, const std::string& nomLocal,
                    const std::string& nomQualifie, const TAttributsSax& attributs) override;
  void endElement(const std::string& uri, const std::string& nomLocal,
                  const std::string& nomQualifie) override;
  void characters(const std::string& texte) override;

  std::string NoeudRacine;
  std::string UAJ;
  TDateTime DateExport = 0;
  bool AdressesObligatoires = false;
  bool AvecAdresses = false;

 private:
  // Raised to end the parse once the head is read.
  struct TArret {};
  const std::vector<std::unique_ptr<TFichierXML>>& genres_;  // not owned
  std::string element_;  // the element whose text is gathered
  std::string texte_;    // its whole text, however the parser cuts it
};

class TBaseDbXMLSconet : public TBaseDbXML {
 public:
  TBaseDbXMLSconet();
  ~TBaseDbXMLSconet() override;
  const char* NomClasse() const override { return "TBaseDbXMLSconet"; }

  void DeclarerFichiers(TListeClassesFichiersXML& classes) override;
  void DeclarerTables(TListeDefinitionsTables& definitions) override;
  std::string LireDernierDossier() override;
  void EcrireDernierDossier(const std::string& dossier) override;
  void Terminer() override;
  PErreurStatut Verifier() override;

  // True when a file of that kind is in the list and selected.
  template <class F>
  bool EstFichierSelectionne() const {
    for (const auto& f : Fichiers)
      if (f->Selectionne && dynamic_cast<const F*>(f.get())) return true;
    return false;
  }
  void AjouterDossierTemporaire(const std::string& dossier);

  // Pre-reads one file against the kinds given; without a reader one of the
  // generic vendor is made. False, with the reason, when none can be.
  static bool TrouverInfos(const std::string& fichier,
                           const std::vector<std::unique_ptr<TFichierXML>>& genres,
                           PLecteurSax lecteur, std::string& message, TInfosFichierSconet& infos);

  std::string UAJ;
  std::unique_ptr<std::vector<std::string>> DossiersTemporaires;
};

// Every table of the base: its transfer hands each record to the record's own.
class TTableDbXMLSconet : public TTableDbXML {
 public:
  using TTableDbXML::TTableDbXML;
  const char* NomClasse() const override { return "TTableDbXMLSconet"; }
  PErreurStatut Transferer() override;
};

namespace BaseDbXMLSconet {

// Visits the records of one table and transfers each. In the unit's own
// namespace: the national staff file's import has a visitor of this name
// too, and both live in the program.
class TTransfertArticle : public TCustomTraiterArticle {
 public:
  explicit TTransfertArticle(TBaseDbXML* base) : Base(base) {}
  const char* NomClasse() const override { return "TTransfertArticle"; }
  bool Traiter(TListeArticles& liste) override;

  PErreurStatut Erreur;
  bool AvecAvertissement = false;
  TBaseDbXML* Base;
};

void Initialiser();
}  // namespace BaseDbXMLSconet

}  // namespace zem
