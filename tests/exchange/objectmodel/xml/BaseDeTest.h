#pragma once
// An XML base of the reader's and the bases' tests: a students file
// (root "BEE_ELEVES") whose students carry an address nested as an article
// of its own, and a divisions table.
//
//   <BEE_ELEVES><DONNEES>
//     <ELEVES><ELEVE code="..."><NOM/><PRENOM/><DATE_NAISS/>
//       <ADRESSE><VILLE/></ADRESSE></ELEVE></ELEVES>
//     <DIVISIONS><DIVISION><CODE/></DIVISION></DIVISIONS>
//   </DONNEES></BEE_ELEVES>

#include <memory>
#include <string>
#include <vector>

#include "exchange/objectmodel/xml/ArticleDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "framework/noyau/Patience.h"

namespace zem::tests {

// What the articles did, in order ("fin ELEVE DUPONT", "fin ADRESSE Lyon", ...).
std::vector<std::string>& Evenements();

// Nom (0), Prenom (1), Code (2, the attribute "code"), Naissance (3);
// "EXTRA" is declared as field 4, which Convertir refuses; the text
// "EXCEPTION" makes Convertir raise. Index "ParCode" (1).
class TEleveXml : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int champ, const std::string& texte) override;
  std::string LireCle() const override { return LireChaine(2); }
  std::uint32_t EcrireCle(const std::string& cle) override;
  PErreurStatut Terminer() override;
  void DefinirRacine(const std::string& racine) override { Racine = racine; }
  PErreurStatut Transferer() override;
  std::string Racine;
};
class TClasseEleveXml : public TClasseArticleDe<TEleveXml, TClasseArticleDbXML> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DefinirIndex(TTable& table) const override;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
  void DeclarerChamps(TDbXMLReader& lecteur) const override;
};
extern const TClasseEleveXml ClasseTEleveXml;

// Ville (0), NumeroEleve (1): the enclosing student's number; "EXCEPTION"
// makes Convertir raise.
class TAdresseXml : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int champ, const std::string& texte) override;
  PErreurStatut LierAuParent() override;
  PErreurStatut Terminer() override;
};
class TClasseAdresseXml : public TClasseArticleDe<TAdresseXml, TClasseArticleDbXML> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DeclarerChamps(TDbXMLReader& lecteur) const override;
};
extern const TClasseAdresseXml ClasseTAdresseXml;

// Code (0).
class TDivisionXml : public TArticleDbXML {
 public:
  const TClasseArticle& ClasseArticle() const override;
  PErreurStatut Convertir(int champ, const std::string& texte) override;
};
class TClasseDivisionXml : public TClasseArticleDe<TDivisionXml, TClasseArticleDbXML> {
 public:
  using TClasseArticleDe::TClasseArticleDe;
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
  void DeclarerChamps(TDbXMLReader& lecteur) const override;
};
extern const TClasseDivisionXml ClasseTDivisionXml;

// Transfers each article; a student named "ERREUR" answers an error.
class TTableXmlDeTest : public TTableDbXML {
 public:
  using TTableDbXML::TTableDbXML;
  PErreurStatut Transferer() override;
};

class TFichierElevesXml : public TFichierXML {
 public:
  TFichierElevesXml() { NoeudRacine = "BEE_ELEVES"; }
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
};

class TFichierDivisionsXml : public TFichierXML {
 public:
  TFichierDivisionsXml() { NoeudRacine = "BEE_DIVISIONS"; }
  void DeclarerNoeuds(TDbXMLReader& lecteur) const override;
};

// The base: its choice of files is scripted (a path and a selection per
// declared kind; none cancels), its journal goes to memory.
class TBaseXmlDeTest : public TBaseDbXML {
 public:
  TBaseXmlDeTest();
  void DeclarerFichiers(TListeClassesFichiersXML& classes) override;
  void DeclarerTables(TListeDefinitionsTables& definitions) override;
  void Terminer() override { ++Terminaisons; }
  bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers,
                       const std::string& dossier) override;
  bool ConfirmerTransfert() override { return Confirmer; }
  bool PeutImporter() override { return true; }
  PErreurStatut FinaliserTransfert() override {
    ++Finalisations;
    return nullptr;
  }
  void AdapterDefinitionTable(TDefinitionTable&) override {}
  TFenetrePatience* FenetreAttente() override { return &Fenetre; }
  void EcrireDernierDossier(const std::string& dossier) override { DernierDossier = dossier; }

  // The tables of the declarations, made without an import.
  void CreerTables();
  std::string Trace() const { return Traceur->TexteMemoire(); }

  struct TChoix {
    std::string Chemin;
    bool Selectionne = true;
  };
  std::vector<TChoix> Choix;
  bool Annuler = false;
  bool Confirmer = true;
  bool AvecDivisions = true;
  int Terminaisons = 0;
  int Finalisations = 0;
  std::string DernierDossier;
  Patience::TFenetrePatienceSansEcran Fenetre;
};

// The students' table's rows as "Nom|Prenom|Code|Naissance".
std::vector<std::string> LignesEleves(TBaseDbXML& base);

}  // namespace zem::tests
