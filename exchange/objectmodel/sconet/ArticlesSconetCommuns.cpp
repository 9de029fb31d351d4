/*
 * Describes as data how XML elements of the exports become typed records. Each record class has a
 * property table (name, type, field number) and a descriptor that pairs the same fields with an
 * element and a conversion. Position alone ties the two lists together: entry n of Champs fills
 * field n. Adding, removing or moving a field therefore means changing both lists, the count given
 * to the constructor and field numbers such as ChampCle. Each description is built by a lambda
 * called on the spot, so it is complete when the constructor receives it. Descriptors refer to one
 * another by address, which holds whatever order they are constructed in.
 */
#include "exchange/objectmodel/sconet/ArticlesSconetCommuns.h"

#include "exchange/objectmodel/xml/DbXMLReader.h"

namespace zem {

using namespace ArticleDbXMLSconet;

namespace {
// The last column is the field number and runs from 0 without gaps, here as in the tables below.
// Dates are stored as floating-point TDateTime values, hence tkFloat, while Cardinal fields hold
// record numbers.
const TInfoPropriete ProprietesArticleDbSconetBEEParametres[] = {
    {"NoeudRacineParam", "string", tkLString, nullptr, 0},
    {"ParametresUAJ", "string", tkLString, nullptr, 1},
    {"ParametresAnneeScolaire", "TDateTime", tkFloat, nullptr, 2},
    {"ParametresDateExport", "TDateTime", tkFloat, nullptr, 3},
    {"ParametresHorodatage", "TDateTime", tkFloat, nullptr, 4},
};
const TInfoPropriete ProprietesArticleDbSconetBEEGeoPaysNationalite[] = {
    {"CodePays", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
// A department carries two codes of its own, in fields 0 and 1. They are not interchangeable: the
// descriptor indexes field 0, so a search by the MEN code does not go through that index.
const TInfoPropriete ProprietesArticleDbSconetBEEGeoDepartement[] = {
    {"CodeDepartementInsee", "string", tkLString, nullptr, 0},
    {"CodeDepartementMen", "string", tkLString, nullptr, 1},
    {"CodeAcademie", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
};
// CodeDepartementInsee stays a text code rather than a record number. Going from a commune to its
// department takes a search by that code on the departments' index.
const TInfoPropriete ProprietesArticleDbSconetBEEGeoCommune[] = {
    {"CodeCommuneInsee", "string", tkLString, nullptr, 0},
    {"CodeDepartementInsee", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEEEtabmtAcademie[] = {
    {"CodeAcademie", "string", tkLString, nullptr, 0},
};
// NumeroAcademie is the one field that does not come from the establishment's own elements: it
// holds the record number of the enclosing academy. The country and the commune are kept as text
// codes here, unlike in the UAJ record, where they become record numbers.
const TInfoPropriete ProprietesArticleDbSconetBEEEtabmtEtablissement[] = {
    {"NumeroAcademie", "Cardinal", tkInteger, nullptr, 0},
    {"CodeRNE", "string", tkLString, nullptr, 1},
    {"CodeNature", "string", tkLString, nullptr, 2},
    {"CodeTypeEtab", "string", tkLString, nullptr, 3},
    {"CodeSecteur", "string", tkLString, nullptr, 4},
    {"Sigle", "string", tkLString, nullptr, 5},
    {"CodePays", "string", tkLString, nullptr, 6},
    {"DenomPrinc", "string", tkLString, nullptr, 7},
    {"DenomCompl", "string", tkLString, nullptr, 8},
    {"Ministere", "string", tkLString, nullptr, 9},
    {"Ligne1Adresse", "string", tkLString, nullptr, 10},
    {"Ligne2Adresse", "string", tkLString, nullptr, 11},
    {"Ligne3Adresse", "string", tkLString, nullptr, 12},
    {"Ligne4Adresse", "string", tkLString, nullptr, 13},
    {"BoitePostale", "string", tkLString, nullptr, 14},
    {"CodeCommuneInsee", "string", tkLString, nullptr, 15},
    {"CodePostal", "string", tkLString, nullptr, 16},
    {"CommuneEtrangere", "string", tkLString, nullptr, 17},
    {"DateOuverture", "TDateTime", tkFloat, nullptr, 18},
    {"DateFermeture", "TDateTime", tkFloat, nullptr, 19},
    {"Mel", "string", tkLString, nullptr, 20},
    {"Telephone", "string", tkLString, nullptr, 21},
};
// Fields 19 and 20 are named Numero and typed Cardinal because they keep the number of the commune
// or country record, not the code found in the XML. Code that needs the INSEE code or the label
// has to read it from the record they point to.
const TInfoPropriete ProprietesArticleDbSconetBEECommunUAJ[] = {
    {"EtabUAJId", "string", tkLString, nullptr, 0},
    {"NumSiren", "string", tkLString, nullptr, 1},
    {"DenomPrinc", "string", tkLString, nullptr, 2},
    {"DenomCompl", "string", tkLString, nullptr, 3},
    {"NomResp", "string", tkLString, nullptr, 4},
    {"QualResp", "string", tkLString, nullptr, 5},
    {"Ligne1Adresse", "string", tkLString, nullptr, 6},
    {"Ligne2Adresse", "string", tkLString, nullptr, 7},
    {"Ligne3Adresse", "string", tkLString, nullptr, 8},
    {"Ligne4Adresse", "string", tkLString, nullptr, 9},
    {"BoitePost", "string", tkLString, nullptr, 10},
    {"CommuneEtrangere", "string", tkLString, nullptr, 11},
    {"Telephone", "string", tkLString, nullptr, 12},
    {"Telecopie", "string", tkLString, nullptr, 13},
    {"Mel1", "string", tkLString, nullptr, 14},
    {"Mel2", "string", tkLString, nullptr, 15},
    {"CodeTypeEtab", "string", tkLString, nullptr, 16},
    {"SecteurCode", "string", tkLString, nullptr, 17},
    {"CodePostal", "string", tkLString, nullptr, 18},
    {"NumeroCommuneInsee", "Cardinal", tkInteger, nullptr, 19},
    {"NumeroPays", "Cardinal", tkInteger, nullptr, 20},
};
const TInfoPropriete ProprietesArticleDbSconetBEECommunAnneeScolaire[] = {
    {"DateDebutEleve", "TDateTime", tkFloat, nullptr, 0},
    {"DateFinEleve", "TDateTime", tkFloat, nullptr, 1},
    {"DateDebutProf", "TDateTime", tkFloat, nullptr, 2},
    {"DateFinProf", "TDateTime", tkFloat, nullptr, 3},
};
const TInfoPropriete ProprietesArticleDbSconetBEECommunPeriodePedagogique[] = {
    {"CodePeriode", "string", tkLString, nullptr, 0},
    {"DateDebut", "TDateTime", tkFloat, nullptr, 1},
    {"DateFin", "TDateTime", tkFloat, nullptr, 2},
    {"LLPeriode", "string", tkLString, nullptr, 3},
    {"LLOrientation", "string", tkLString, nullptr, 4},
    {"Indice", "string", tkLString, nullptr, 5},
    {"CodeTypePeriode", "string", tkLString, nullptr, 6},
};
// The property names differ from the element names here: MotifLibelleCourt is filled from LC_MOTIF
// and LibelleFermeture from LL_FERMETURE. Nothing matches them by name, so renaming one side
// leaves the mapping alone, while reordering one side breaks it.
const TInfoPropriete ProprietesArticleDbSconetBEECommunCalendrierFermeture[] = {
    {"MotifLibelleCourt", "string", tkLString, nullptr, 0},
    {"MotifLibelleLong", "string", tkLString, nullptr, 1},
    {"DateDebut", "TDateTime", tkFloat, nullptr, 2},
    {"DateFin", "TDateTime", tkFloat, nullptr, 3},
    {"LibelleFermeture", "string", tkLString, nullptr, 4},
};
}  // namespace

// The extern declaration in the header is what gives this const object external linkage. Without
// it a const at namespace scope would be private to this unit, and the other units naming the
// descriptor would fail to link.
const TClasseArticleSconetDe<TArticleDbSconetBEEParametres> ClasseTArticleDbSconetBEEParametres{
    "TArticleDbSconetBEEParametres", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEParametres, 5,
    [] {
      TClasseArticleSconet::TDescription d;
      // Field 0 has no element and no conversion because DefinirRacine writes it. Its placeholder
      // entry has to stay, or UAJ would land in field 0 and the dates that follow would each shift
      // by one.
      d.Champs = {
          {nullptr, TConversionSconet::Aucune},
          {"UAJ", TConversionSconet::Texte},
          {"ANNEE_SCOLAIRE", TConversionSconet::Date},
          {"DATE_EXPORT", TConversionSconet::Date},
          {"HORODATAGE", TConversionSconet::Date},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoPaysNationalite{
    "TArticleDbSconetBEEGeoPaysNationalite", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEGeoPaysNationalite, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PAYS_NATIONALITE";
      // Index and key field serve the Reference conversions that name this class, such as
      // CODE_PAYS of the UAJ or CODE_PAYS_NAT of a student. They turn a country code into the
      // number of its record, so moving CODE_PAYS away from position 0 means changing ChampCle
      // too.
      d.NomIndex = "PaysParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_PAYS", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoDepartement{
    "TArticleDbSconetBEEGeoDepartement", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEGeoDepartement, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "DEPARTEMENT";
      // The key is the INSEE code, so an element that refers to a department, like
      // CODE_DEPARTEMENT_NAISS of a student, must carry that code to find its record.
      d.NomIndex = "DepartementParCodeInsee";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_DEPARTEMENT_INSEE", TConversionSconet::Texte},
          {"CODE_DEPARTEMENT_MEN", TConversionSconet::Texte},
          {"CODE_ACADEMIE", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEGeoCommune{
    "TArticleDbSconetBEEGeoCommune", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEGeoCommune, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "COMMUNE";
      // Both the UAJ and the student's commune of birth are resolved through this index. The
      // department code in field 1 takes no part in the key.
      d.NomIndex = "CommuneParCodeInsee";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_COMMUNE_INSEE", TConversionSconet::Texte},
          {"CODE_DEPARTEMENT_INSEE", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEtabmtAcademie{
    "TArticleDbSconetBEEEtabmtAcademie", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEtabmtAcademie, 1,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "ACADEMIE";
      // With GenreTable the tag is a container and differs from the Element of the class inside
      // it: ETABLISSEMENTS surrounds the ETABLISSEMENT records. With GenreArticleImbrique, used
      // for the students, the tag is the nested record's own element. The class named here is
      // defined further down, which is fine since just its address is taken.
      d.Imbriques = {{"ETABLISSEMENTS", DbXMLReader::GenreTable, &ClasseTArticleDbSconetBEEEtabmtEtablissement}};
      d.Champs = {
          {"CODE_ACADEMIE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEEEtabmtEtablissement{
    "TArticleDbSconetBEEEtabmtEtablissement", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEEEtabmtEtablissement, 22,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "ETABLISSEMENT";
      d.NomIndex = "EtabParCode";
      // The key is field 1, CODE_RNE, and not field 0 as in the geography classes, because field 0
      // is taken by the number of the parent.
      d.ChampCle = 1;
      // AvecParent and ChampParent put the number of the enclosing academy in field 0, which is
      // why that field has an empty entry in Champs. If the academy is record 3, its
      // establishments get 3 there.
      d.AvecParent = true;
      d.ChampParent = 0;
      d.Champs = {
          {nullptr, TConversionSconet::Aucune},
          {"CODE_RNE", TConversionSconet::Texte},
          {"CODE_NATURE", TConversionSconet::Texte},
          {"CODE_TYPE_ETAB", TConversionSconet::Texte},
          {"CODE_SECTEUR", TConversionSconet::Texte},
          {"SIGLE", TConversionSconet::Texte},
          {"CODE_PAYS", TConversionSconet::Texte},
          {"DENOM_PRINC", TConversionSconet::Texte},
          {"DENOM_COMPL", TConversionSconet::Texte},
          {"MINISTERE", TConversionSconet::Texte},
          {"LIGNE1_ADRESSE", TConversionSconet::Texte},
          {"LIGNE2_ADRESSE", TConversionSconet::Texte},
          {"LIGNE3_ADRESSE", TConversionSconet::Texte},
          {"LIGNE4_ADRESSE", TConversionSconet::Texte},
          {"BOITE_POSTALE", TConversionSconet::Texte},
          {"CODE_COMMUNE_INSEE", TConversionSconet::Texte},
          {"CODE_POSTAL", TConversionSconet::Texte},
          {"COMMUNE_ETRANGERE", TConversionSconet::Texte},
          {"DATE_OUVERTURE", TConversionSconet::Date},
          {"DATE_FERMETURE", TConversionSconet::Date},
          {"MEL", TConversionSconet::Texte},
          {"TELEPHONE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunUAJ{
    "TArticleDbSconetBEECommunUAJ", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEECommunUAJ, 21,
    [] {
      TClasseArticleSconet::TDescription d;
      // The last two entries look up the target class by its key and store a record number. If the
      // commune of code 75056 is record 12, field 19 receives 12. A code without a record is
      // treated as a warning (TManqueSconet::Avertissement), so readers of fields 19 and 20 must
      // allow for a missing target.
      d.Champs = {
          {"ETAB_UAJ_ID", TConversionSconet::Texte},
          {"NUM_SIREN", TConversionSconet::Texte},
          {"DENOM_PRINC", TConversionSconet::Texte},
          {"DENOM_COMPL", TConversionSconet::Texte},
          {"NOM_RESP", TConversionSconet::Texte},
          {"QUAL_RESP", TConversionSconet::Texte},
          {"LIGNE1_ADRESSE", TConversionSconet::Texte},
          {"LIGNE2_ADRESSE", TConversionSconet::Texte},
          {"LIGNE3_ADRESSE", TConversionSconet::Texte},
          {"LIGNE4_ADRESSE", TConversionSconet::Texte},
          {"BOITE_POST", TConversionSconet::Texte},
          {"COMMUNE_ETRANGERE", TConversionSconet::Texte},
          {"TELEPHONE", TConversionSconet::Texte},
          {"TELECOPIE", TConversionSconet::Texte},
          {"MEL_1", TConversionSconet::Texte},
          {"MEL_2", TConversionSconet::Texte},
          {"CODE_TYPE_ETAB", TConversionSconet::Texte},
          {"SECTEUR_CODE", TConversionSconet::Texte},
          {"CODE_POSTAL", TConversionSconet::Texte},
          {"CODE_COMMUNE_INSEE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoCommune, TManqueSconet::Avertissement},
          {"CODE_PAYS", TConversionSconet::Reference, &ClasseTArticleDbSconetBEEGeoPaysNationalite, TManqueSconet::Avertissement},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunAnneeScolaire{
    "TArticleDbSconetBEECommunAnneeScolaire", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEECommunAnneeScolaire, 4,
    [] {
      // Element, index and key are left at the defaults of TDescription, as for the parameters and
      // the UAJ. No Reference field can therefore look up one of these records by a key.
      TClasseArticleSconet::TDescription d;
      d.Champs = {
          {"DATE_DEBUT_ELEVE", TConversionSconet::Date},
          {"DATE_FIN_ELEVE", TConversionSconet::Date},
          {"DATE_DEBUT_PROF", TConversionSconet::Date},
          {"DATE_FIN_PROF", TConversionSconet::Date},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunPeriodePedagogique{
    "TArticleDbSconetBEECommunPeriodePedagogique", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEECommunPeriodePedagogique, 7,
    [] {
      // An element is named but no index, so two periods with the same CODE_PERIODE are not told
      // apart through a key here.
      TClasseArticleSconet::TDescription d;
      d.Element = "PERIODE_PEDAGOGIQUE";
      d.Champs = {
          {"CODE_PERIODE", TConversionSconet::Texte},
          {"DATE_DEBUT", TConversionSconet::Date},
          {"DATE_FIN", TConversionSconet::Date},
          {"LL_PERIODE", TConversionSconet::Texte},
          {"LL_ORIENTATION", TConversionSconet::Texte},
          {"INDICE", TConversionSconet::Texte},
          {"CODE_TYPE_PERIODE", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEECommunCalendrierFermeture{
    "TArticleDbSconetBEECommunCalendrierFermeture", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEECommunCalendrierFermeture, 5,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "CALENDRIER_FERMETURE";
      // The order follows the property table: the two labels of the reason come first, then the
      // dates, then the label of the closure. Fields 0, 1 and 4 are all text, so swapping two of
      // them would raise no type error and would silently exchange the labels.
      d.Champs = {
          {"LC_MOTIF", TConversionSconet::Texte},
          {"LL_MOTIF", TConversionSconet::Texte},
          {"DATE_DEBUT", TConversionSconet::Date},
          {"DATE_FIN", TConversionSconet::Date},
          {"LL_FERMETURE", TConversionSconet::Texte},
      };
      return d;
    }()};

}  // namespace zem
