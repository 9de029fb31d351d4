/*
 * Describes sixteen kinds of nomenclature record so that generic code can read them from XML with
 * no class of their own: each is a TClasseArticleSconetDe over the plain TArticleDbXMLSconet. A
 * kind has two halves: a property table, giving the names and types of the record's values, and a
 * description, giving the XML element, its fields with their conversions and, for most kinds, an
 * index and its key. The halves are paired by position, so they must change together. One kind,
 * the programme, refers to two others, the MEF and the subject, by the address of their class
 * objects.
 */
#include "exchange/objectmodel/sconet/ArticlesSconetNomenclatures.h"

#include "exchange/objectmodel/xml/DbXMLReader.h"

namespace zem {

using namespace ArticleDbXMLSconet;

namespace {
// The last number of a row is its position, counted from 0, and matches the same position in the
// Champs list of ClasseTArticleDbSconetBEENomencMEF: row 13, DateOuverture, is filled from
// DATE_OUVERTURE. A row put in the middle shifts the numbers after it and needs its field at the
// same place there.
const TInfoPropriete ProprietesArticleDbSconetBEENomencMEF[] = {
    {"CodeMEF", "string", tkLString, nullptr, 0},
    {"Formation", "string", tkLString, nullptr, 1},
    {"Specialite", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
    {"LibelleEdition", "string", tkLString, nullptr, 4},
    {"StatutMEF", "string", tkLString, nullptr, 5},
    {"MEFRattachement", "string", tkLString, nullptr, 6},
    {"CodeMEFStat", "string", tkLString, nullptr, 7},
    {"NbOptOblig", "string", tkLString, nullptr, 8},
    {"NbOptMini", "string", tkLString, nullptr, 9},
    {"RenforcementLangues", "string", tkLString, nullptr, 10},
    {"InscriptionEtab", "string", tkLString, nullptr, 11},
    {"MEFOrigine", "string", tkLString, nullptr, 12},
    {"DateOuverture", "TDateTime", tkFloat, nullptr, 13},
    {"DateFermeture", "TDateTime", tkFloat, nullptr, 14},
};
// Six rows, 0 to 5, in the order of the six fields of ClasseTArticleDbSconetBEENomencMatiere.
// CodeMatiere must stay at 0, since the key of that class is given as a position.
const TInfoPropriete ProprietesArticleDbSconetBEENomencMatiere[] = {
    {"CodeMatiere", "string", tkLString, nullptr, 0},
    {"CodeGestion", "string", tkLString, nullptr, 1},
    {"LibelleCourt", "string", tkLString, nullptr, 2},
    {"LibelleLong", "string", tkLString, nullptr, 3},
    {"LibelleEdition", "string", tkLString, nullptr, 4},
    {"MatiereETP", "string", tkLString, nullptr, 5},
};
// The first two rows are Cardinal where the XML gives codes: the record holds the number of the
// MEF and of the subject, not their code text. Names don't follow the XML either (NumeroMEF for
// CODE_MEF), so only the position ties a row to its field.
const TInfoPropriete ProprietesArticleDbSconetBEENomencProgramme[] = {
    {"NumeroMEF", "Cardinal", tkInteger, nullptr, 0},
    {"NumeroMatiere", "Cardinal", tkInteger, nullptr, 1},
    {"CodeModaliteElection", "string", tkLString, nullptr, 2},
    {"Horaire", "Double", tkFloat, nullptr, 3},
};
// Unlike the programme's table, this one keeps both codes as strings. RangOption is a string too,
// so sorting on it as it stands compares characters: "10" comes before "2".
const TInfoPropriete ProprietesArticleDbSconetBEENomencOptionObligatoire[] = {
    {"CodeMEF", "string", tkLString, nullptr, 0},
    {"CodeMatiere", "string", tkLString, nullptr, 1},
    {"RangOption", "string", tkLString, nullptr, 2},
};
// CodeModaliteElect here and CodeModaliteElection in the programme's table are filled from
// elements of the same name, CODE_MODALITE_ELECT. Code that asks for a property by name must use
// the spelling of the right table.
const TInfoPropriete ProprietesArticleDbSconetBEENomencModaliteElection[] = {
    {"CodeModaliteElect", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencRegime[] = {
    {"CodeRegime", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencLienParente[] = {
    {"CodeParente", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
// BourseNationale is held as the text found in the XML, not as a boolean, so a caller has to
// compare it as a string.
const TInfoPropriete ProprietesArticleDbSconetBEENomencBourse[] = {
    {"CodeBourse", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
    {"BourseNationale", "string", tkLString, nullptr, 3},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencProfession[] = {
    {"CodeProfession", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencSituationEmploi[] = {
    {"CodeSituation", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
    {"TransSituation", "string", tkLString, nullptr, 3},
};
// Two codes and no label: the record states a pair, and both rows take part in the key of its
// class.
const TInfoPropriete ProprietesArticleDbSconetBEENomencPCSSituation[] = {
    {"CodeProfession", "string", tkLString, nullptr, 0},
    {"CodeSituation", "string", tkLString, nullptr, 1},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencProvenance[] = {
    {"CodeProvenance", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencMotifSortie[] = {
    {"CodeMotifSortie", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencStatutEleve[] = {
    {"CodeStatut", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencContrat[] = {
    {"CodeContrat", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
const TInfoPropriete ProprietesArticleDbSconetBEENomencTypeEtablissement[] = {
    {"CodeTypeEtab", "string", tkLString, nullptr, 0},
    {"LibelleCourt", "string", tkLString, nullptr, 1},
    {"LibelleLong", "string", tkLString, nullptr, 2},
};
}  // namespace

// The 15 is the number of rows of the property table, written by hand. A row added to the table
// must raise it, or the count no longer covers the last row.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencMEF{
    "TArticleDbSconetBEENomencMEF", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencMEF, 15,
    [] {
      // The lambda is called on the spot, which lets the description be filled member by member
      // and still initialise a const object. It runs during static initialisation, so static
      // initialisers in other source files can take the address of this object but should not
      // count on its content being ready.
      TClasseArticleSconet::TDescription d;
      d.Element = "MEF";
      d.NomIndex = "MEFParCode";
      // A position in Champs, not a name: 0 is CODE_MEF. Putting another field first would
      // silently change the key.
      d.ChampCle = 0;
      // The conversion must suit the type of the property at the same position: Texte goes with
      // string, Date with TDateTime, which is stored as a floating-point value. MEF_RATTACHEMENT
      // and MEF_ORIGINE are plain text, not references, so the MEF they name is not looked up
      // through this description. The two NB_OPT fields also stay text and need converting before
      // any arithmetic.
      d.Champs = {
          {"CODE_MEF", TConversionSconet::Texte},
          {"FORMATION", TConversionSconet::Texte},
          {"SPECIALITE", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"LIBELLE_EDITION", TConversionSconet::Texte},
          {"STATUT_MEF", TConversionSconet::Texte},
          {"MEF_RATTACHEMENT", TConversionSconet::Texte},
          {"CODE_MEFSTAT", TConversionSconet::Texte},
          {"NB_OPT_OBLIG", TConversionSconet::Texte},
          {"NB_OPT_MINI", TConversionSconet::Texte},
          {"RENFORCEMENT_LANGUES", TConversionSconet::Texte},
          {"INSCRIPTION_ETAB", TConversionSconet::Texte},
          {"MEF_ORIGINE", TConversionSconet::Texte},
          {"DATE_OUVERTURE", TConversionSconet::Date},
          {"DATE_FERMETURE", TConversionSconet::Date},
      };
      return d;
    }()};

// The code and the two longer labels are taken as Texte, while CODE_GESTION and LIBELLE_COURT go
// through TexteSansBlancs; a value compared with either of these should have had the same
// treatment, or blanks can make equal codes differ.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencMatiere{
    "TArticleDbSconetBEENomencMatiere", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencMatiere, 6,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "MATIERE";
      d.NomIndex = "MatiereParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_MATIERE", TConversionSconet::Texte},
          {"CODE_GESTION", TConversionSconet::TexteSansBlancs},
          {"LIBELLE_COURT", TConversionSconet::TexteSansBlancs},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"LIBELLE_EDITION", TConversionSconet::Texte},
          {"MATIERE_ETP", TConversionSconet::Texte},
      };
      return d;
    }()};

// Ties a MEF to a subject, with an hour figure read as a real number. It has no index name and no
// key position, so its records are not offered for lookup by code as those of the MEF or the
// subject are.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencProgramme{
    "TArticleDbSconetBEENomencProgramme", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencProgramme, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PROGRAMME";
      // The first two fields are references: the code is looked up among the records of the class
      // named beside it, and the record's number goes into the Cardinal property. With
      // TManqueSconet::Erreur a code that matches no record counts as an error, so the MEF and
      // subject records have to be available by then. CODE_MODALITE_ELECT is copied as text, and
      // an unknown one is not detected here.
      d.Champs = {
          {"CODE_MEF", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMEF, TManqueSconet::Erreur},
          {"CODE_MATIERE", TConversionSconet::Reference, &ClasseTArticleDbSconetBEENomencMatiere, TManqueSconet::Erreur},
          {"CODE_MODALITE_ELECT", TConversionSconet::Texte},
          {"HORAIRE", TConversionSconet::Reel},
      };
      return d;
    }()};

// Like the programme it has neither index nor key, but its two codes are Texte: a MEF or a subject
// that does not exist passes this description without an error.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencOptionObligatoire{
    "TArticleDbSconetBEENomencOptionObligatoire", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencOptionObligatoire, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "OPTION_OBLIGATOIRE";
      d.Champs = {
          {"CODE_MEF", TConversionSconet::Texte},
          {"CODE_MATIERE", TConversionSconet::Texte},
          {"RANG_OPTION", TConversionSconet::Texte},
      };
      return d;
    }()};

// Indexed on its first field, CODE_MODALITE_ELECT, the code that a programme carries as text;
// finding the label of a programme's modality therefore takes a separate lookup.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencModaliteElection{
    "TArticleDbSconetBEENomencModaliteElection", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencModaliteElection, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "MODALITE_ELECTION";
      d.NomIndex = "ModaliteParCodeParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_MODALITE_ELECT", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// Here the key itself goes through TexteSansBlancs. A code used to search this index must be
// prepared the same way, as one that still has its blanks could miss the record.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencRegime{
    "TArticleDbSconetBEENomencRegime", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencRegime, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "REGIME";
      d.NomIndex = "RegimeParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_REGIME", TConversionSconet::TexteSansBlancs},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// Three text fields with the code first: the plainest form of an indexed kind, shared by several
// of the classes below.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencLienParente{
    "TArticleDbSconetBEENomencLienParente", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencLienParente, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "LIEN_PARENTE";
      d.NomIndex = "ParenteParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_PARENTE", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// Four fields, the fourth being BOURSE_NATIONALE; the key stays at position 0, so the extra field
// at the end does not disturb it.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencBourse{
    "TArticleDbSconetBEENomencBourse", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencBourse, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "BOURSE";
      d.NomIndex = "BourseParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_BOURSE", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"BOURSE_NATIONALE", TConversionSconet::Texte},
      };
      return d;
    }()};

// Keyed by CODE_PROFESSION alone, so a profession is found from one code, whereas the profession
// and situation pairs below need two.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencProfession{
    "TArticleDbSconetBEENomencProfession", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencProfession, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PROFESSION";
      d.NomIndex = "ProfessionParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_PROFESSION", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// The count is 4 because TRANS_SITUATION follows the usual code and two labels; it is kept as text
// and not resolved to another situation.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencSituationEmploi{
    "TArticleDbSconetBEENomencSituationEmploi", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencSituationEmploi, 4,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "SITUATION_EMPLOI";
      d.NomIndex = "SituationParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_SITUATION", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
          {"TRANS_SITUATION", TConversionSconet::Texte},
      };
      return d;
    }()};

// Both fields are Texte, so neither the profession nor the situation is checked against its own
// nomenclature when this description is applied.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencPCSSituation{
    "TArticleDbSconetBEENomencPCSSituation", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencPCSSituation, 2,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PCS_SITUATION";
      d.NomIndex = "ProfessionParCode";
      d.ChampCle = 0;
      // Second part of the key, again a position in Champs: 1 is CODE_SITUATION. The profession
      // code alone does not identify a record: the pairs (10, 1) and (10, 2) share it and differ
      // only by this part.
      d.ChampCle2 = 1;
      d.Champs = {
          {"CODE_PROFESSION", TConversionSconet::Texte},
          {"CODE_SITUATION", TConversionSconet::Texte},
      };
      return d;
    }()};

// As for the regime, the key is read with TexteSansBlancs while the labels keep the plain Texte
// conversion.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencProvenance{
    "TArticleDbSconetBEENomencProvenance", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencProvenance, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "PROVENANCE";
      d.NomIndex = "ProvenanceParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_PROVENANCE", TConversionSconet::TexteSansBlancs},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// The key is plain Texte, unlike that of the provenance just above, so the two codes must not be
// prepared in the same way before a search.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencMotifSortie{
    "TArticleDbSconetBEENomencMotifSortie", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencMotifSortie, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "MOTIF_SORTIE";
      d.NomIndex = "MotifSortieParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_MOTIF_SORTIE", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// The key position, the count of 3 and the table's rows depend on one another: a new field is best
// added at the end, in both lists, with the count raised to 4.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencStatutEleve{
    "TArticleDbSconetBEENomencStatutEleve", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencStatutEleve, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "STATUT_ELEVE";
      d.NomIndex = "StatutEleveParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_STATUT", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencContrat{
    "TArticleDbSconetBEENomencContrat", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencContrat, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "CONTRAT";
      d.NomIndex = "ContratParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_CONTRAT", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

// The key field is CODE_TYPE_ETAB but the property is CodeTypeEtab: search the XML by the first
// spelling and the record by the second.
const TClasseArticleSconetDe<TArticleDbXMLSconet> ClasseTArticleDbSconetBEENomencTypeEtablissement{
    "TArticleDbSconetBEENomencTypeEtablissement", &ClasseTArticleDbXMLSconet, ProprietesArticleDbSconetBEENomencTypeEtablissement, 3,
    [] {
      TClasseArticleSconet::TDescription d;
      d.Element = "TYPE_ETABLISSEMENT";
      d.NomIndex = "TypeEtabParCode";
      d.ChampCle = 0;
      d.Champs = {
          {"CODE_TYPE_ETAB", TConversionSconet::Texte},
          {"LIBELLE_COURT", TConversionSconet::Texte},
          {"LIBELLE_LONG", TConversionSconet::Texte},
      };
      return d;
    }()};

}  // namespace zem
