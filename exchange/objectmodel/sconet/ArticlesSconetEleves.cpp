/*
 * Describes the records of the students and guardians exports, and links those that the XML
 * relates by identifier rather than by nesting. The descriptors work by position: entry n of
 * Champs fills field n of the property table. Two record classes add code to this. An address,
 * once complete, looks up its owners on their second index and writes its own number into them, so
 * the owners must already be in their table. An option or structure finds its student through the
 * identifier held by the element around it, so students have to be loaded before them.
 */
#include "exchange/objectmodel/sconet/ArticlesSconetEleves.h"

#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"
#include "exchange/objectmodel/Table.h"
#include "exchange/objectmodel/xml/ConversionBaseDbXML.h"
#include "exchange/objectmodel/xml/DbXMLReader.h"
#include "exchange/objectmodel/xml/TableDbXML.h"
#include "exchange/objectmodel/xml/BaseDbXML.h"

namespace zem {

using namespace ArticleDbXMLSconet;

namespace {
// This table and the one of the guardians' addresses have the same thirteen fields in the same
// order. TArticleSconetAdresse serves both classes and reads the identifier from field 0 without
// asking which one it has, so that field must stay first in both.
const TInfoPropriete ProprietesArticleDbSconetBEEEleveAdresse[] = {
    {"AdresseId", "string", tkLString, nullptr, 0},
    {"Ligne1Adresse", "string", tkLString, nullptr, 1},
    {"Ligne2Adresse", "string", tkLString, nullptr, 2},
    {"Ligne3Adresse", "string", tkLString, nullptr, 3},
    {"Ligne4Adresse", "string", tkLString, nullptr, 4},
    {"BoitePostale", "string", tkLString, nullptr, 5},
    {"CommuneEtrangere", "string", tkLString, nullptr, 6},
    {"CodePostal", "string", tkLString, nullptr, 7},
    {"CodePays", "string", tkLString, nullptr, 8},
    {"CodeCommuneInsee", "string", tkLString, nullptr, 9},
    {"LLPays", "string", tkLString, nullptr, 10},
    {"CodeDepartement", "string", tkLString, nullptr, 11},
    {"LibellePostal", "string", tkLString, nullptr, 12},
};
const TInfoPropriete ProprietesArticleDbSconetBEEEleveBourse[] = {
    {"EleveId", "string", tkLString, nullptr, 0},
    {"Elenoet", "string", tkLString, nullptr, 1},
    {"NumeroBourse", "Cardinal", tkInteger, nullptr, 2},
};
// AdresseId (19) is the text identifier read from the file and NumeroAdresse (20) the record
// number deduced from it later. Both numbers are repeated in the table of address owners further
// down, and 19 also in ChampIndex2, so inserting a field before them means updating those places
// as well.
const TInfoPropriete ProprietesArticleDbSconetBEEEleveEleve[] = {
    {"EleveId", "string", tkLString, nullptr, 0},
    {"Elenoet", "string", tkLString, nullptr, 1},
    {"IdNational", "string", tkLString, nullptr, 2},
    {"IdEleveEtab", "string", tkLString, nullptr, 3},
    {"Nom", "string", tkLString, nullptr, 4},
    {"Prenom", "string", tkLString, nullptr, 5},
    {"Prenom2", "string", tkLString, nullptr, 6},
    {"Prenom3", "string", tkLString, nullptr, 7},
    {"DateNaiss", "TDateTime", tkFloat, nullptr, 8},
    {"Doublement", "string", tkLString, nullptr, 9},
    {"TelProfessionnel", "string", tkLString, nullptr, 10},
    {"NumeroPays", "Cardinal", tkInteger, nullptr, 11},
    {"AccepteSMS", "string", tkLString, nullptr, 12},
    {"DateModification", "TDateTime", tkFloat, nullptr, 13},
    {"DateSortie", "TDateTime", tkFloat, nullptr, 14},
    {"Mel", "string", tkLString, nullptr, 15},
    {"NumeroRegime", "Cardinal", tkInteger, nullptr, 16},
    {"DateEntree", "TDateTime", tkFloat, nullptr, 17},
    {"VilleNaissance", "string", tkLString, nullptr, 18},
    {"AdresseId", "string", tkLString, nullptr, 19},
    {"NumeroAdresse", "Cardinal", tkInteger, nullptr, 20},
    {"NumeroMotifSortie", "Cardinal", tkInteger, nullptr, 21},
    {"TelPersonnel", "string", tkLString, nullptr, 22},
    {"CodeSexe", "string", tkLString, nullptr, 23},
    {"TelPortable", "string", tkLString, nullptr, 24},
    {"NumeroPaysNat", "Cardinal", tkInteger, nullptr, 25},
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 26},
    {"NumeroDepartementNaiss", "Cardinal", tkInteger, nullptr, 27},
    {"NumeroCommuneNaiss", "Cardinal", tkInteger, nullptr, 28},
    {"AdhesionTransport", "string", tkLString, nullptr, 29},
    {"NumeroProvenance", "Cardinal", tkInteger, nullptr, 30},
};
// Field 0 is the record number of the student. The school of the previous year is held in full as
// text, with its address, instead of pointing to an establishment record.
const TInfoPropriete ProprietesArticleDbSconetBEEEleveScolariteAnDernier[] = {
    {"NumeroEleve", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 1},
    {"CodeStructure", "string", tkLString, nullptr, 2},
    {"CodeRNE", "string", tkLString, nullptr, 3},
    {"CodeNature", "string", tkLString, nullptr, 4},
    {"Sigle", "string", tkLString, nullptr, 5},
    {"DenomPrinc", "string", tkLString, nullptr, 6},
    {"DenomCompl", "string", tkLString, nullptr, 7},
    {"Ligne1Adresse", "string", tkLString, nullptr, 8},
    {"Ligne2Adresse", "string", tkLString, nullptr, 9},
    {"Ligne3Adresse", "string", tkLString, nullptr, 10},
    {"Ligne4Adresse", "string", tkLString, nullptr, 11},
    {"BoitePostale", "string", tkLString, nullptr, 12},
    {"CommuneEtrangere", "string", tkLString, nullptr, 13},
    {"Mel", "string", tkLString, nullptr, 14},
    {"Telephone", "string", tkLString, nullptr, 15},
    {"CodeCommuneInsee", "string", tkLString, nullptr, 16},
    {"LLCommuneInsee", "string", tkLString, nullptr, 17},
};
// The element that groups a student's options. Its field 0 is the key that LierAuParent reads to
// find the student, so EleveId must remain first, as in the table of STRUCTURES_ELEVE.
const TInfoPropriete ProprietesArticleDbSconetBEEEleveOption[] = {
    {"EleveId", "string", tkLString, nullptr, 0},
    {"Elenoet", "string", tkLString, nullptr, 1},
};
const TInfoPropriete ProprietesArticleDbSconetBEEEleveOptionEleve[] = {
    {"NumeroEleve", "Cardinal", tkInteger, nullptr, 0},
    {"NumOption", "string", tkLString, nullptr, 1},
    {"CodeModaliteElect", "Cardinal", tkInteger, nullptr, 2},
    {"NumeroMatiere", "Cardinal", tkInteger, nullptr, 3},
};
const TInfoPropriete ProprietesArticleDbSconetBEEEleveStructuresEleve[] = {
    {"EleveId", "string", tkLString, nullptr, 0},
    {"Elenoet", "string", tkLString, nullptr, 1},
};
const TInfoPropriete ProprietesArticleDbSconetBEEEleveStructures[] = {
    {"NumeroEleve", "Cardinal", tkInteger, nullptr, 0},
    {"CodeStructure", "string", tkLString, nullptr, 1},
    {"TypeStructure", "string", tkLString, nullptr, 2},
};
// Same pairing as for the student: AdresseId (9) comes from the file, NumeroAdresse (10) is filled
// when the address is finished. Both positions are also written in the table of address owners.
const TInfoPropriete ProprietesArticleDbSconetBEERespPersonne[] = {
    {"PersonneId", "string", tkLString, nullptr, 0},
    {"Nom", "string", tkLString, nullptr, 1},
    {"Prenom", "string", tkLString, nullptr, 2},
    {"TelPersonnel", "string", tkLString, nullptr, 3},
    {"TelPortable", "string", tkLString, nullptr, 4},
    {"AccepteSMS", "string", tkLString, nullptr, 5},
    {"TelProfessionnel", "string", tkLString, nullptr, 6},
    {"Mel", "string", tkLString, nullptr, 7},
    {"CommunicationAdresse", "string", tkLString, nullptr, 8},
    {"AdresseId", "string", tkLString, nullptr, 9},
    {"NumeroAdresse", "Cardinal", tkInteger, nullptr, 10},
    {"NumeroProfession", "Cardinal", tkInteger, nullptr, 11},
};
// The link joins two records by number, the student in field 0 and the person in field 1. The
// kinship is a record number too, while the remaining fields keep the text of the file.
const TInfoPropriete ProprietesArticleDbSconetBEERespResponsableEleve[] = {
    {"NumeroEleve", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroPersonne", "Cardinal", tkInteger, nullptr, 1},
    {"RespLegal", "string", tkLString, nullptr, 2},
    {"NumeroParente", "Cardinal", tkInteger, nullptr, 3},
    {"RespFinancier", "string", tkLString, nullptr, 4},
    {"PersPaiement", "string", tkLString, nullptr, 5},
    {"PersContact", "string", tkLString, nullptr, 6},
};
const TInfoPropriete ProprietesArticleDbSconetBEERespAdresse[] = {
    {"AdresseId", "string", tkLString, nullptr, 0},
    {"Ligne1Adresse", "string", tkLString, nullptr, 1},
    {"Ligne2Adresse", "string", tkLString, nullptr, 2},
    {"Ligne3Adresse", "string", tkLString, nullptr, 3},
    {"Ligne4Adresse", "string", tkLString, nullptr, 4},
    {"BoitePostale", "string", tkLString, nullptr, 5},
    {"CommuneEtrangere", "string", tkLString, nullptr, 6},
    {"CodePostal", "string", tkLString, nullptr, 7},
    {"CodePays", "string", tkLString, nullptr, 8},
    {"CodeCommuneInsee", "string", tkLString, nullptr, 9},
    {"LLPays", "string", tkLString, nullptr, 10},
    {"CodeDepartement", "string", tkLString, nullptr, 11},
    {"LibellePostal", "string", tkLString, nullptr, 12},
};
}  // namespace

const TClasseArticleSconetDe<TArticleSconetAdresse> ClasseTArticleDbSconetBEEEleveAdresse{
    "TArticleDbSconetBEEEleveAdresse", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveAdresse, 13,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "ADRESSE";
      // The index name differs from the AdresseParCode of the guardians' addresses, although both
      // classes read an element called ADRESSE. The two sets of addresses are thus indexed apart,
      // and the same ADRESSE_ID may occur in both without confusion.
      d.NomIndex = "AdresseElParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"ADRESSE_ID", TConversionSconet::Texte},
          {"LIGNE1_ADRESSE", TConversionSconet::Texte},
          {"LIGNE2_ADRESSE", TConversionSconet::Texte},
          {"LIGNE3_ADRESSE", TConversionSconet::Texte},
          {"LIGNE4_ADRESSE", TConversionSconet::Texte},
          {"BOITE_POSTALE", TConversionSconet::Texte},
          {"COMMUNE_ETRANGERE", TConversionSconet::Texte},
          {"CODE_POSTAL", TConversionSconet::Texte},
          {"CODE_PAYS", TConversionSconet::Texte},
          {"CODE_COMMUNE_INSEE", TConversionSconet::Texte},
          {"LL_PAYS", TConversionSconet::Texte},
          {"CODE_DEPARTEMENT", TConversionSconet::Texte},
          {"LIBELLE_POSTAL", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveBourse{
    "TArticleDbSconetBEEEleveBourse", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveBourse, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "BOURSE";
      // ELEVE_ID is kept as text and not resolved, unlike in RESPONSABLE_ELEVE. Going from a grant
      // to the student's record takes a search by that identifier.
      d.Champs = {
          {"ELEVE_ID", TConversionSconet::Texte},
          {"ELENOET", TConversionSconet::Texte},
          {"CODE_BOURSE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencBourse, TManqueSconet::Avertissement},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveEleve{
    "TArticleDbSconetBEEEleveEleve", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveEleve, 31,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "ELEVE";
      // The previous year's schooling is nested directly in ELEVE, so its parent is the student
      // itself and the number can be taken from there without a search.
      d.Imbriques = {
          {"SCOLARITE_AN_DERNIER", DbXMLReader::GenreArticleImbrique, &ClasseTArticleDbSconetBEEEleveScolariteAnDernier},
      };
      d.NomIndex = "EleveParCode";
      d.ChampCle = 0;
      // The second index is on ADRESSE_ID and is not unique in practice: brothers and sisters may
      // share an address. TArticleSconetAdresse::Terminer depends on it to find the students of an
      // address, and walks through all the equal entries.
      d.NomIndex2 = "EleveParAdresseId";
      d.ChampIndex2 = 19;
      // CODE_PAYS and CODE_PAYS_NAT point to the same country class but fill separate fields, 11
      // and 25. Field 20 has no element, since the address writes it afterwards; its empty entry
      // keeps CODE_MOTIF_SORTIE at 21 and the fields after it in place. CODE_REGIME uses
      // ReferenceSansBlancs where the other references use Reference, so the two conversions
      // should not be merged without checking the codes of both sides.
      d.Champs = {
          {"ELEVE_ID", TConversionSconet::Texte},
          {"ELENOET", TConversionSconet::Texte},
          {"ID_NATIONAL", TConversionSconet::Texte},
          {"ID_ELEVE_ETAB", TConversionSconet::Texte},
          {"NOM", TConversionSconet::Texte},
          {"PRENOM", TConversionSconet::Texte},
          {"PRENOM2", TConversionSconet::Texte},
          {"PRENOM3", TConversionSconet::Texte},
          {"DATE_NAISS", TConversionSconet::Date},
          {"DOUBLEMENT", TConversionSconet::Texte},
          {"TEL_PROFESSIONNEL", TConversionSconet::Texte},
          {"CODE_PAYS", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoPaysNationalite, TManqueSconet::Avertissement},
          {"ACCEPTE_SMS", TConversionSconet::Texte},
          {"DATE_MODIFICATION", TConversionSconet::Date},
          {"DATE_SORTIE", TConversionSconet::Date},
          {"MEL", TConversionSconet::Texte},
          {"CODE_REGIME", TConversionSconet::ReferenceSansBlancs, &ClasseTArticleDbSconetBEENomencRegime, TManqueSconet::Avertissement},
          {"DATE_ENTREE", TConversionSconet::Date},
          {"VILLE_NAISS", TConversionSconet::Texte},
          {"ADRESSE_ID", TConversionSconet::Texte},
          {nullptr, TConversionSconet::Aucune},
          {"CODE_MOTIF_SORTIE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMotifSortie, TManqueSconet::Avertissement},
          {"TEL_PERSONNEL", TConversionSconet::Texte},
          {"CODE_SEXE", TConversionSconet::Texte},
          {"TEL_PORTABLE", TConversionSconet::Texte},
          {"CODE_PAYS_NAT", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoPaysNationalite, TManqueSconet::Avertissement},
          {"CODE_MEF", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMEF, TManqueSconet::Avertissement},
          {"CODE_DEPARTEMENT_NAISS", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoDepartement, TManqueSconet::Avertissement},
          {"CODE_COMMUNE_INSEE_NAISS", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoCommune, TManqueSconet::Avertissement},
          {"ADHESION_TRANSPORT", TConversionSconet::Texte},
          {"CODE_PROVENANCE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencProvenance, TManqueSconet::Avertissement},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveScolariteAnDernier{
    "TArticleDbSconetBEEEleveScolariteAnDernier", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveScolariteAnDernier, 18,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "SCOLARITE_AN_DERNIER";
      // The number of the enclosing student goes to field 0, which is why the first entry of
      // Champs is empty. No identifier has to be looked up, in contrast to the options and
      // structures.
      d.AvecParent = true;
      d.ChampParent = 0;
      d.Champs = {
          {nullptr, TConversionSconet::Aucune},
          {"CODE_MEF", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMEF, TManqueSconet::Avertissement},
          {"CODE_STRUCTURE", TConversionSconet::Texte},
          {"CODE_RNE", TConversionSconet::Texte},
          {"CODE_NATURE", TConversionSconet::Texte},
          {"SIGLE", TConversionSconet::Texte},
          {"DENOM_PRINC", TConversionSconet::Texte},
          {"DENOM_COMPL", TConversionSconet::Texte},
          {"LIGNE1_ADRESSE", TConversionSconet::Texte},
          {"LIGNE2_ADRESSE", TConversionSconet::Texte},
          {"LIGNE3_ADRESSE", TConversionSconet::Texte},
          {"LIGNE4_ADRESSE", TConversionSconet::Texte},
          {"BOITE_POSTALE", TConversionSconet::Texte},
          {"COMMUNE_ETRANGERE", TConversionSconet::Texte},
          {"MEL", TConversionSconet::Texte},
          {"TELEPHONE", TConversionSconet::Texte},
          {"CODE_COMMUNE_INSEE", TConversionSconet::Texte},
          {"LL_COMMUNE_INSEE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveOption{
    "TArticleDbSconetBEEEleveOption", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveOption, 2,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "OPTION";
      // OPTIONS_ELEVE is the nested record's own element, so an OPTION can hold several of them
      // and each one becomes a record of its own.
      d.Imbriques = {
          {"OPTIONS_ELEVE", DbXMLReader::GenreArticleImbrique, &ClasseTArticleDbSconetBEEEleveOptionEleve},
      };
      d.Champs = {
          {"ELEVE_ID", TConversionSconet::Texte},
          {"ELENOET", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleSconetLienEleve> ClasseTArticleDbSconetBEEEleveOptionEleve{
    "TArticleDbSconetBEEEleveOptionEleve", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveOptionEleve, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "OPTIONS_ELEVE";
      // Field 0 is left empty for LierAuParent. AvecParent would not do here: the parent is the
      // OPTION element, and its record number is not that of the student.
      d.Champs = {
          {nullptr, TConversionSconet::Aucune},
          {"NUM_OPTION", TConversionSconet::Texte},
          {"CODE_MODALITE_ELECT", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencModaliteElection, TManqueSconet::Avertissement},
          {"CODE_MATIERE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMatiere, TManqueSconet::Avertissement},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEleveStructuresEleve{
    "TArticleDbSconetBEEEleveStructuresEleve", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveStructuresEleve, 2,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "STRUCTURES_ELEVE";
      // Each STRUCTURE inside the group is read as a separate record, which reaches its student
      // through the ELEVE_ID of this one.
      d.Imbriques = {
          {"STRUCTURE", DbXMLReader::GenreArticleImbrique, &ClasseTArticleDbSconetBEEEleveStructures},
      };
      d.Champs = {
          {"ELEVE_ID", TConversionSconet::Texte},
          {"ELENOET", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleSconetLienEleve> ClasseTArticleDbSconetBEEEleveStructures{
    "TArticleDbSconetBEEEleveStructures", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEleveStructures, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "STRUCTURE";
      // Field 0 is again filled by LierAuParent. CODE_STRUCTURE goes through TexteSansBlancsFin,
      // whereas the CODE_STRUCTURE of SCOLARITE_AN_DERNIER goes through Texte, so the two values
      // may differ for the same source text.
      d.Champs = {
          {nullptr, TConversionSconet::Aucune},
          {"CODE_STRUCTURE", TConversionSconet::TexteSansBlancsFin},
          {"TYPE_STRUCTURE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEERespPersonne{
    "TArticleDbSconetBEERespPersonne", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEERespPersonne, 12,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PERSONNE";
      d.NomIndex = "PersonneParCode";
      d.ChampCle = 0;
      // Lets an address find the persons living there, as EleveParAdresseId does for students.
      // ChampIndex2 has to name the same field as the owner table's entry for persons, 9, or the
      // search key would be filled in one field and compared on another.
      d.NomIndex2 = "PersonneParAdresseId";
      d.ChampIndex2 = 9;
      d.Champs = {
          {"PERSONNE_ID", TConversionSconet::Texte},
          {"NOM", TConversionSconet::Texte},
          {"PRENOM", TConversionSconet::Texte},
          {"TEL_PERSONNEL", TConversionSconet::Texte},
          {"TEL_PORTABLE", TConversionSconet::Texte},
          {"ACCEPTE_SMS", TConversionSconet::Texte},
          {"TEL_PROFESSIONNEL", TConversionSconet::Texte},
          {"MEL", TConversionSconet::Texte},
          {"COMMUNICATION_ADRESSE", TConversionSconet::Texte},
          {"ADRESSE_ID", TConversionSconet::Texte},
          {nullptr, TConversionSconet::Aucune},
          {"CODE_PROFESSION", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencProfession, TManqueSconet::Avertissement},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEERespResponsableEleve{
    "TArticleDbSconetBEERespResponsableEleve", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEERespResponsableEleve, 7,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "RESPONSABLE_ELEVE";
      // Both ends are resolved by key: ELEVE_ID through EleveParCode and PERSONNE_ID through
      // PersonneParCode. An identifier without a record is handled as a warning, so code using the
      // link must check that both numbers lead to a record.
      d.Champs = {
          {"ELEVE_ID", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEEleveEleve, TManqueSconet::Avertissement},
          {"PERSONNE_ID", TConversionSconet::Reference, &ClasseTArticleDbSconetBEERespPersonne, TManqueSconet::Avertissement},
          {"RESP_LEGAL", TConversionSconet::Texte},
          {"CODE_PARENTE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencLienParente, TManqueSconet::Avertissement},
          {"RESP_FINANCIER", TConversionSconet::Texte},
          {"PERS_PAIEMENT", TConversionSconet::Texte},
          {"PERS_CONTACT", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleSconetAdresse> ClasseTArticleDbSconetBEERespAdresse{
    "TArticleDbSconetBEERespAdresse", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEERespAdresse, 13,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "ADRESSE";
      // Keyed on ADRESSE_ID, in an index separate from that of the students' addresses.
      // TArticleSconetAdresse gives these records the same ending as the students' ones, but with
      // the persons as owners.
      d.NomIndex = "AdresseParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"ADRESSE_ID", TConversionSconet::Texte},
          {"LIGNE1_ADRESSE", TConversionSconet::Texte},
          {"LIGNE2_ADRESSE", TConversionSconet::Texte},
          {"LIGNE3_ADRESSE", TConversionSconet::Texte},
          {"LIGNE4_ADRESSE", TConversionSconet::Texte},
          {"BOITE_POSTALE", TConversionSconet::Texte},
          {"COMMUNE_ETRANGERE", TConversionSconet::Texte},
          {"CODE_POSTAL", TConversionSconet::Texte},
          {"CODE_PAYS", TConversionSconet::Texte},
          {"CODE_COMMUNE_INSEE", TConversionSconet::Texte},
          {"LL_PAYS", TConversionSconet::Texte},
          {"CODE_DEPARTEMENT", TConversionSconet::Texte},
          {"LIBELLE_POSTAL", TConversionSconet::Texte},
      };
      return d;
    }()};

namespace {

// Whose address an address class is: the owner's class, its field of the
// address's identifier (on the owner's second index) and its address number.
struct TProprietaireAdresse {
  // The address class that selects this entry.
  const TClasseArticleSconet* Adresse;
  // Gives both the table to search and, through Index2, the index to search it on.
  const TClasseArticleSconet* Proprietaire;
  // Must equal the ChampIndex2 of the owner's descriptor, since the search key is filled in this
  // field alone.
  int ChampIdentifiant;
  // The field that receives the address's record number; it has no element in the owner's Champs,
  // so reading the file does not fill it.
  int ChampNumero;
};

// Finds the entry for the class of an address, or null for a class that is not listed, in which
// case Terminer does nothing. A new kind of address needs a line here to be attached to its
// owners.
const TProprietaireAdresse* ProprietaireAdresse(const TClasseArticle& classe) {
  static const TProprietaireAdresse proprietaires[] = {
      {&ClasseTArticleDbSconetBEEEleveAdresse, &ClasseTArticleDbSconetBEEEleveEleve, 19, 20},
      {&ClasseTArticleDbSconetBEERespAdresse, &ClasseTArticleDbSconetBEERespPersonne, 9, 10},
  };
  // HeriteDe, and not a comparison of pointers, lets a descriptor derived from one of the two
  // address classes share its entry.
  for (const auto& p : proprietaires)
    if (classe.HeriteDe(p.Adresse)) return &p;
  return nullptr;
}

}  // namespace

// Writes this address's number into the owners that carry its identifier. Every path returns null:
// an address without an owner is not an error, and a failed update is logged without refusing the
// address. An owner added after this call does not get the number from it.
PErreurStatut TArticleSconetAdresse::Terminer() {
  const TProprietaireAdresse* p = ProprietaireAdresse(ClasseArticle());
  TTableDbXML* table = p ? TableDeClasse(*p->Proprietaire) : nullptr;
  if (!table) return nullptr;
  const std::string identifiant = LireChaine(0);
  const std::uint32_t index = p->Proprietaire->Index2();
  // The search key is a transient owner record attached to no table row, in which just the
  // identifier is filled. It must come from the owner's class, since the index compares owner
  // fields and not address fields.
  TArticle* cle = p->Proprietaire->ArticleTransitoire(nullptr, AucuneLigne);
  cle->EcrireChaine(p->ChampIdentifiant, identifiant);
  // Starts at a value other than 0, because 0 is what the test below takes as an exact match.
  // Should the search leave it untouched, the address is treated as having no owner.
  int trouve = 2;
  std::uint32_t rang = table->Chercher(*cle, index, trouve);
  // Released before the result is tested, so the early return does not leak the key; trouve and
  // rang already hold all that is needed.
  cle->Liberer();
  if (trouve != 0 || rang == AucuneLigne) return nullptr;
  // The identifier of the owner at a rank of the index. A rank without a record answers a
  // one-character string, U+0001, which XML 1.0 does not allow in a document. It therefore cannot
  // equal an identifier read from the file, and it stops both loops at the ends of the index.
  const auto identifiantAuRang = [&](std::uint32_t r) {
    const std::uint32_t numero = table->NumeroAuRang(r, index);
    TArticle* a = numero == AucuneLigne ? nullptr : table->Article(numero);
    return a ? a->LireChaine(p->ChampIdentifiant) : std::string("\x01");
  };
  // From the first of the owners of that identifier.
  while (rang > 0 && identifiantAuRang(rang - 1) == identifiant) --rang;
  // The search may land anywhere among equal entries, so the loop above first steps back, and its
  // test of rang > 0 keeps the unsigned rank from wrapping. If ranks 4, 5 and 6 share the
  // identifier and the search gives 5, it returns to 4; this loop then updates 4, 5 and 6 and
  // stops at 7. Writing the address number leaves the indexed identifier unchanged, which is what
  // lets the ranks be followed while the records are being modified.
  for (; identifiantAuRang(rang) == identifiant; ++rang) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    TArticle* copie = p->Proprietaire->ArticleTransitoire(table, numero);
    copie->EcrireCardinal(p->ChampNumero, Numero());
    // Modifier hands its failure back as an owned object instead of throwing, so one owner that
    // cannot be updated does not keep the next ones from being tried. The transient record is
    // released in both cases.
    std::unique_ptr<TErreur> erreur = copie->Modifier();
    copie->Liberer();
    if (erreur && Base) {
      // The error is moved into the status and must not be used afterwards. The status stays owned
      // here, and the log is given a plain pointer to it.
      PErreurStatut statut =
          TErreurStatut::CreerDepuisException(std::move(erreur), TErreurStatut::StatutErreur);
      Base->JournaliserStatut(statut.get());
    }
  }
  return nullptr;
}

// Finds the student of an option or structure from the enclosing element and stores its record
// number in field 0. Null means the link was made; a status means the record has no student. It
// relies on the parent being an OPTION or STRUCTURES_ELEVE record, whose field 0 is ELEVE_ID.
PErreurStatut TArticleSconetLienEleve::LierAuParent() {
  PErreurStatut recherche;
  // Zero stands for no student, and it remains so when there is no valid parent to read. In that
  // case no search takes place and recherche stays null, which the two tests further down have to
  // allow for.
  std::uint32_t eleve = 0;
  if (ArticleParent && ArticleParent->EstValide())
    eleve = TConversionBaseDbXML::CleVersNumeroArticle(ArticleParent->LireChaine(0),
                                                       ClasseTArticleDbSconetBEEEleveEleve, false,
                                                       recherche, Base, false);
  // Written before the result is tested, so that a record without a student holds 0 and not a
  // number left from before.
  EcrireCardinal(0, eleve);
  if (eleve != 0) return nullptr;
  // An option reports the unknown student beside its own refusal; a
  // structure answers the unknown student alone.
  if (recherche && ClasseArticle().HeriteDe(&ClasseTArticleDbSconetBEEEleveStructures))
    return recherche;
  // A structure also gets here when recherche is null, for example with no valid parent. Nothing
  // is logged then, and it ends with the same refusal as an option.
  if (recherche && Base) Base->JournaliserStatut(recherche.get());
  // The refusal names the class of the record and carries two flags at once, the error and the
  // request to report it. An option whose student is unknown thus leaves two messages: the failed
  // search, logged just above, and this one, returned to the caller.
  return std::make_unique<TErreurStatut>(ArticleDbXMLSconet::TexteSansParent(NomClasse()),
                                         TErreurStatut::StatutErreur |
                                             TErreurStatut::StatutARapporter);
}

}  // namespace zem
