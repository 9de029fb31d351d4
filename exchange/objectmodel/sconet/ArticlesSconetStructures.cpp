/*
 * Describes the records of the structures file to the Sconet reader: divisions, groups, and the
 * two link tables nested under them. A class object joins a property table, which fixes the stored
 * fields, with a description that maps XML elements to those fields by position, so both lists
 * have to change together. Divisions and groups are indexed by code, while the links keep their
 * parent's number and refer to a record of another table by its code. LierAuParent adds the one
 * value that no element supplies: whether a MEF link hangs under a group.
 */
#include "exchange/objectmodel/sconet/ArticlesSconetStructures.h"

#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"

namespace zem {

using namespace ArticleDbXMLSconet;

namespace {
// The last column is the field's position, the number that ChampCle, ChampParent and EcrireBooleen
// refer to. The count given to the class object has to equal the number of rows.
const TInfoPropriete ProprietesArticleDbSconetBEEStructDivision[] = {
    {"CodeStructure", "string", tkLString, nullptr, 0},
    {"LibelleLong", "string", tkLString, nullptr, 1},
    {"NumeroContrat", "Cardinal", tkInteger, nullptr, 2},
    {"CodeRNE", "string", tkLString, nullptr, 3},
};
const TInfoPropriete ProprietesArticleDbSconetBEEStructMEFAppartenace[] = {
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 1},
    {"EstGroupe", "Boolean", tkEnumeration, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEEStructGroupe[] = {
    {"CodeStructure", "string", tkLString, nullptr, 0},
    {"LibelleLong", "string", tkLString, nullptr, 1},
    {"NumeroContrat", "Cardinal", tkInteger, nullptr, 2},
    {"CodeRNE", "string", tkLString, nullptr, 3},
};
const TInfoPropriete ProprietesArticleDbSconetBEEStructDivisionsAppartenance[] = {
    {"NumeroStructure", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroGroupe", "Cardinal", tkInteger, nullptr, 1},
};
}  // namespace

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructDivision{
    "TArticleDbSconetBEEStructDivision", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEStructDivision, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "DIVISION";
      d.Imbriques = {
          {"MEFS_APPARTENANCE", DbXMLReader::GenreTable, &ClasseTArticleDbSconetBEEStructMEFAppartenace},
      };
      d.NomIndex = "StructureParCode";
      d.ChampCle = 0;
      // Row n feeds property n: CODE_CONTRAT comes third and fills NumeroContrat, property 2. A
      // missing contract is rated a warning, whereas the link tables rate their missing references
      // as errors.
      d.Champs = {
          {"CODE_STRUCTURE", TConversionSconet::TexteSansBlancsFin},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"CODE_CONTRAT", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencContrat, TManqueSconet::Avertissement},
          {"CODE_RNE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbSconetBEEStructMEFAppartenace> ClasseTArticleDbSconetBEEStructMEFAppartenace{
    "TArticleDbSconetBEEStructMEFAppartenace", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEStructMEFAppartenace, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "MEF_APPARTENANCE";
      d.AvecParent = true;
      d.ChampParent = 1;
      // The two empty rows hold the places of NumeroStructure, the parent field 1, and EstGroupe,
      // which LierAuParent writes.
      d.Champs = {
          {"CODE_MEF", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMEF, TManqueSconet::Erreur},
          {nullptr, TConversionSconet::Aucune},
          {nullptr, TConversionSconet::Aucune},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructGroupe{
    "TArticleDbSconetBEEStructGroupe", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEStructGroupe, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "GROUPE";
      d.Imbriques = {
          {"MEFS_APPARTENANCE", DbXMLReader::GenreTable, &ClasseTArticleDbSconetBEEStructMEFAppartenace},
          {"DIVISIONS_APPARTENANCE", DbXMLReader::GenreTable, &ClasseTArticleDbSconetBEEStructDivisionsAppartenance},
      };
      d.NomIndex = "GroupeParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_STRUCTURE", TConversionSconet::TexteSansBlancsFin},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"CODE_CONTRAT", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencContrat, TManqueSconet::Avertissement},
          {"CODE_RNE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEStructDivisionsAppartenance{
    "TArticleDbSconetBEEStructDivisionsAppartenance", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEStructDivisionsAppartenance, 2,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "DIVISION_APPARTENANCE";
      d.AvecParent = true;
      d.ChampParent = 1;
      // The division code is looked up without trailing blanks because DIVISION stores its own
      // that way: "6A " here has to find "6A" there.
      d.Champs = {
          {"CODE_STRUCTURE", TConversionSconet::ReferenceSansBlancsFin, &ClasseTArticleDbSconetBEEStructDivision, TManqueSconet::Erreur},
          {nullptr, TConversionSconet::Aucune},
      };
      return d;
    }()};

// Divisions and groups share this link table, so NumeroStructure 5 may mean division 5 or group 5,
// and EstGroupe settles which. When the base call returns a status, even a warning, field 2 is
// left unwritten and that status goes to the caller.
PErreurStatut TArticleDbSconetBEEStructMEFAppartenace::LierAuParent() {
  PErreurStatut statut = TArticleDbXMLSconet::LierAuParent();
  // The structure number is one of the groups' table or of the divisions'.
  if (!statut)
    EcrireBooleen(2,
                  ArticleParent->ClasseArticle().HeriteDe(&ClasseTArticleDbSconetBEEStructGroupe));
  return statut;
}

}  // namespace zem
