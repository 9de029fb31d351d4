/*
 * Runs the import of a text file into the base, either as a check pass that stores cells with
 * their messages for a preview, or as an import pass that writes the data. Importer hooks the
 * reader's events to a TGenreImport, which supplies the fields and handles the start and end of
 * lines, while cells go through RoutineChamp or RoutineNonImportee. The row state, the counters
 * and the cell store are shared by the whole unit, so two runs cannot overlap. In a check pass a
 * cell is prepared in the store's buffer, may be given a message there, and is then inserted, in
 * that order. An import pass runs under a journal and is undone unless the reader ends with the
 * status StatutFait.
 */
#include "exchange/text/WinImpor.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "exchange/text/VclImportExport.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/CompteursBase.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "store/WinBase.h"
#include "store/Xi.h"

namespace zem::WinImpor {

namespace {

// The formats must keep the arguments their callers pass: WinImportFormatValeurGardee takes one
// text, WinImportFormatLigneTropLarge two numbers, the cells of the line and then the most that
// are read.
const Traduction::TTexte TextesImpor[] = {
    {"WinImportExportChampIgnore", "Colonne non importée"},
    {"WinImportExportChampIgnoreC", "Non importée"},
    {"WinImportExportChampVide", "(vide)"},
    {"WinImportErreurChampCorrige", "La valeur a été corrigée."},
    {"WinImportFormatValeurGardee", "La valeur a été corrigée : l'import prend %s."},
    {"WinImportErreurCellulesEnTrop", "Les cellules suivantes ne seront pas lues."},
    {"WinImportFormatLigneTropLarge",
     "La ligne compte %d cellules ; l'import en lit %d au plus."},
    {"WinImportErreurChampIgnore", "La valeur est ignorée."},
    {"WinImportErreurChampTropLong", "Le texte est trop long : il a été coupé."},
    {"WinImportErreurBlancsEnBoutDeChaine", "Les espaces au début ou à la fin ont été retirés."},
    {"WinImportErreurValeurNegative", "Une valeur négative n'est pas admise."},
    {"WinImportErreurValeurNegativeOuNulle", "La valeur doit être d'au moins 1."},
    {"WinImportErreurSeuilMaxDepasse", "La valeur dépasse le maximum admis."},
    {"WinImportErreurValeurHorsLimites", "La valeur est hors des limites admises."},
    {"WinImportErreurChampMalForme", "La valeur n'est pas comprise."},
    {"WinImportErreurChampMalFormeDefaut",
     "La valeur n'est pas comprise : la valeur par défaut est gardée."},
    {"WinImportErreurFormatNumTelephone", "Le numéro de téléphone contient d'autres caractères "
                                          "que des chiffres."},
    {"WinImportErreurValeurNonMultiplePasHoraire",
     "La durée n'est pas un multiple du pas de la grille horaire."},
    {"WinImportErreurCaractereRemplace",
     "Un caractère que le logiciel ne sait pas représenter a été remplacé par « ? »."},
    {"WinImportErreurLigneIgnoree", "La ligne ne sera pas importée."},
    {"WinImportErreurNomProfesseurTropLong",
     "Un nom y dépasse 47 caractères, plus qu'un nom et un prénom de professeur : aucun "
     "professeur n'est pris de la cellule."},
    {"FicImportNomRessourceVide", "Le nom est vide."},
    {"WinImporCODE", "Code"},
    {"WinImporLIBELLEC", "Libellé"},
    {"WinImportCivil", "Civilité"},
    {"WinImporNOMC", "Nom"},
    {"WinImporPrenomC", "Prénom"},
    {"WinImportApport", "Apport"},
    {"WinImporDISCIPLI", "Discipline"},
    {"WinImporMH", "Max. h/jour"},
    {"WinImportStatut", "Statut"},
    {"WinImportAbreviation", "Abrév."},
    {"WinImportEMail", "E-mail"},
    {"WinImportAccepteSMS", "SMS"},
    {"WinImportNumero", "Numéro"},
    {"WinImporNOM", "Nom"},
    {"WinImportEffectif", "Effectif"},
    {"WinImportNiveau", "Niveau"},
    {"WinImporNIVEAU", "Niveau"},
    {"WinImporPRINCIPAL", "Prof. principaux"},
    {"WinImportCapacite", "Capacité"},
    {"WinImportNbSalles", "Nombre"},
    {"WinImporInfos", "Informations"},
    {"FicImportErreurLigneIgnoreeMatiereVide", "Le libellé de la matière est vide."},
    {"FicImportGenreRessourceEtNumeroLigneIncompatible",
     "La forme du nom ne convient pas au numéro de la ligne."},
};

// The words of the end of an import, by message kind.
constexpr const char* ClesMessageFin[] = {
    "",
    "FicImportFormatMessageFinMatieres",
    "FicImportFormatMessageFinProfesseurs",
    "FicImportFormatSuiteMessageFinDisciplines",
    "FicImportFormatMessageFinGroupes",
    "FicImportFormatSuiteMessageFinClasses",
    "FicImportFormatSuiteMessageFinPartitions",
    "FicImportFormatSuiteMessageFinParties",
    "FicImportFormatMessageFinClasses",
    "FicImportFormatSuiteMessageFinProfesseurs",
    "FicImportFormatMessageFinSalles",
    "FicImportFormatMessageFinCours",
    "FicImportFormatSuiteMessageFinAlternances",
    "FicImportFormatSuiteMessageFinModalites",
    "FicImportFormatSuiteMessageFinMatieres",
    "FicImportFormatSuiteMessageFinPonderations",
    "FicImportFormatSuiteMessageFinGroupes",
    "FicImportFormatSuiteMessageFinSalles",
    "FicImportFormatMessageFinEleves",
    "FicImportFormatSuiteMessageFinResponsables",
    "FicImportFormatSuiteMessageFinFormations",
    "FicImportFormatSuiteMessageFinLieux",
    "FicImportFormatSuiteMessageFinVilles",
    "FicImportFormatSuiteMessageFinPays",
    "FicImportFormatMessageFinMefs",
    "FicImportFormatSuiteMessageFinRelationsMatieresMefs",
    "FicImportFormatSuiteMessageFinNiveaux",
    "FicImportFormatSuiteMessageFinStatutsProfesseur",
    "FicImportFormatSuiteMessageFinRegime",
    "FicImportFormatSuiteMessageFinGrade",
    "FicImportFormatSuiteMessageFinModaliteAffectation",
    "FicImportFormatSuiteMessageFinModaliteService",
    "FicImportFormatSuiteMessageFinFonctionProf",
    "FicImportFormatSuiteMessageFinNatureSupport",
    "FicImportFormatNonFaitCoursNonCrees",
    "FicImportFormatNonFaitCoursQuinzaine",
    "FicImportFormatNonFaitCoursPlaceOccupee",
    "FicImportFormatNonFaitCoursFinDeJournee",
    "FicImportFormatNonFaitCoEnseignement",
};

// Suite replaces the last character of the list it builds by a full stop. The texts meant for a
// list therefore end with a comma, and one ending otherwise would lose its last character when it
// comes last.
const Traduction::TTexte TextesMessageFin[] = {
    {"FicImportFormatMessageFinMatieres", "%d matière(s) importée(s)."},
    {"FicImportFormatMessageFinProfesseurs", "%d professeur(s) importé(s)."},
    {"FicImportFormatSuiteMessageFinDisciplines", "%d discipline(s),"},
    {"FicImportFormatMessageFinGroupes", "%d groupe(s) importé(s)."},
    {"FicImportFormatSuiteMessageFinClasses", "%d classe(s),"},
    {"FicImportFormatSuiteMessageFinPartitions", "%d partition(s),"},
    {"FicImportFormatSuiteMessageFinParties", "%d partie(s) de classe,"},
    {"FicImportFormatMessageFinClasses", "%d classe(s) importée(s)."},
    {"FicImportFormatSuiteMessageFinProfesseurs", "%d professeur(s),"},
    {"FicImportFormatMessageFinSalles", "%d salle(s) importée(s)."},
    {"FicImportFormatMessageFinCours", "%d cours importé(s)."},
    {"FicImportFormatSuiteMessageFinAlternances", "%d alternance(s),"},
    {"FicImportFormatSuiteMessageFinModalites", "%d modalité(s),"},
    {"FicImportFormatSuiteMessageFinMatieres", "%d matière(s),"},
    {"FicImportFormatSuiteMessageFinPonderations", "%d pondération(s),"},
    {"FicImportFormatSuiteMessageFinGroupes", "%d groupe(s),"},
    {"FicImportFormatSuiteMessageFinSalles", "%d salle(s),"},
    {"FicImportFormatMessageFinEleves", "%d élève(s) importé(s)."},
    {"FicImportFormatSuiteMessageFinResponsables", "%d responsable(s),"},
    {"FicImportFormatSuiteMessageFinFormations", "%d formation(s),"},
    {"FicImportFormatSuiteMessageFinLieux", "%d lieu(x),"},
    {"FicImportFormatSuiteMessageFinVilles", "%d ville(s),"},
    {"FicImportFormatSuiteMessageFinPays", "%d pays,"},
    {"FicImportFormatMessageFinMefs", "%d formation(s) importée(s)."},
    {"FicImportFormatSuiteMessageFinRelationsMatieresMefs",
     "%d matière(s) rattachée(s) à une formation,"},
    {"FicImportFormatSuiteMessageFinNiveaux", "%d niveau(x),"},
    {"FicImportFormatSuiteMessageFinStatutsProfesseur", "%d statut(s) de professeur,"},
    {"FicImportFormatSuiteMessageFinRegime", "%d régime(s),"},
    {"FicImportFormatSuiteMessageFinGrade", "%d grade(s),"},
    {"FicImportFormatSuiteMessageFinModaliteAffectation", "%d modalité(s) d'affectation,"},
    {"FicImportFormatSuiteMessageFinModaliteService", "%d modalité(s) de service,"},
    {"FicImportFormatSuiteMessageFinFonctionProf", "%d fonction(s),"},
    {"FicImportFormatSuiteMessageFinNatureSupport", "%d nature(s) de support,"},
    {"FicImportFormatNonFaitCoursNonCrees", "%d cours n'ont pas pu être créés,"},
    {"FicImportFormatNonFaitCoursQuinzaine",
     "%d cours d'une semaine sur deux n'ont pas été placés,"},
    {"FicImportFormatNonFaitCoursPlaceOccupee",
     "%d cours n'ont pas été placés, leur place étant prise,"},
    {"FicImportFormatNonFaitCoursFinDeJournee",
     "%d cours n'ont pas été placés, ils dépasseraient la fin de la journée,"},
    {"FicImportFormatNonFaitCoEnseignement",
     "%d cours ont perdu le co-enseignement, qui ne leur convient pas,"},
    {"FicImportSuiteMessageFin", "Ont aussi été créés :"},
    {"FicImportDesDonneesModifiees", "Des données ont été modifiées."},
    {"FicImportAucuneDonnee", "Aucune donnée n'a été importée."},
    {"FicImportMessageFinNonFait", "L'import n'a pas pu tout faire :"},
};

// The row being read, shared with the import kinds through Etat(). It is cleared when a run
// starts; Ligne then goes up by one after each line, while the other members set in
// SurDebutDeLigne start afresh with the line.
TEtatLigne etat;
std::array<std::int32_t, NombreCompteurs> compteurs{};
// The highest column number inserted in the cell store since the run began. Only
// EnregistrerCellule raises it.
std::int32_t colonnesVues = 0;

// A cell as the store holds it, its two texts kept apart in the texts of
// the cells and named by where they start. A check pass stores every cell
// of a file and the preview reads each back: records holding both texts at
// their full 256 bytes made the store copy and hold more than half a
// kilobyte for a cell of a few characters.
struct TCelluleStockee {
  // Ligne then Colonne form the key of the store's index, so the cells of a line follow each other
  // in column order.
  std::uint32_t Ligne;
  std::uint32_t Colonne;
  bool LigneIgnoree;
  bool EnErreur;
  bool ColonneNonImportee;
  // Texte and Message are positions in textesCellules, not the texts themselves. 0 names the empty
  // text, so a record filled with zeros is a valid cell without text or message.
  std::uint32_t Texte;
  std::uint32_t Message;
};

// The cell store and its buffer.
TCelluleStockee* erreurs = nullptr;
constexpr std::uint32_t IndexLigneColonne = 1;

// The texts of the stored cells, each as a counted string (its length in
// one byte, then its characters), the empty one first, at 0. Texts are only
// added: a cell whose text or message changes names a new one, so that a
// record the store gives back as it was still names its own.
std::string textesCellules(1, '\0');

// The text cut to its 255 characters, added; where it starts.
std::uint32_t AjouterTexteCellule(std::string_view texte) {
  // The length is kept in one byte, hence the limit of 255. With only the initial empty text
  // present, "abc" starts at 1 and takes the bytes 1 to 4, its length and three characters; the
  // next text starts at 5.
  texte = texte.substr(0, 255);
  if (texte.empty()) return 0;
  const auto debut = static_cast<std::uint32_t>(textesCellules.size());
  textesCellules.push_back(static_cast<char>(texte.size()));
  textesCellules.append(texte);
  return debut;
}

// The view points into textesCellules: it must be used or copied before another text is added,
// which can move the characters, and before the store is destroyed. The length goes through an
// unsigned byte because a plain char may be signed, and a length of 200 would then read as
// negative.
std::string_view TexteCellule(std::uint32_t debut) {
  return std::string_view(textesCellules)
      .substr(debut + 1, static_cast<std::uint8_t>(textesCellules[debut]));
}

// Where the last read of a cell left its cursor: on the first cell not
// below the one asked, in the store as it stood then. The preview reads the
// cells line by line, column by column: each is found from the one before
// by stepping on, rather than by a search.
struct TDerniereLecture {
  // Stock and Modification tell whether the cursor still means anything: another store, or a
  // change to this one, makes CelluleImport search again.
  const void* Stock = nullptr;
  std::uint64_t Modification = 0;
  std::uint32_t Ligne = 0, Colonne = 0;
  Xi::TCurseurXi Curseur;
};
TDerniereLecture derniereLecture;
// Beyond this many cells passed over, a search finds the cell.
constexpr int PasMaximum = 8;

// The field a cell of a check pass was given: stored with its message.
void RoutineChamp(const TChampImport& champ, TGenreImport& genre, TZemFichierImport& fichier,
                  std::int32_t colonne, bool& continuer, const std::string& texte,
                  const std::function<bool()>& interrompre) {
  // In a check pass the cell goes into the buffer before the field reads it, since
  // SignalerErreurChamp writes its message to the cell held there. In an import pass nothing is
  // stored: the interruption is asked for at the cell, and the fields of a line already marked
  // ignored are not read.
  if (fichier.Lecture()) {
    PreparerCellule(texte, static_cast<std::uint32_t>(etat.Ligne),
                    static_cast<std::uint32_t>(colonne), false);
  } else {
    if (interrompre && interrompre()) {
      continuer = false;
      return;
    }
    continuer = true;
    if (etat.Ignoree) return;
  }
  // The code returned by Lire is an index in the field's own messages. A code outside the table, a
  // negative one included since it becomes a huge unsigned number, gives no message.
  const int code = champ.Lire(texte, champ.Messages);
  const auto k = static_cast<std::size_t>(code);
  const TMessageChamp* m = k < champ.Messages.size() ? &champ.Messages[k] : nullptr;
  const bool ignore = m && m->Consequence && std::string_view(m->Consequence) == ChampIgnore;
  // Noted in both passes, so that Donne answers alike in each. A blank cell, or one whose value is
  // ignored, does not count as given.
  if (!ignore && !RienQueDesBlancs(texte)) genre.NoterDonne(champ.Id);
  if (!fichier.Lecture()) return;
  if (code != CodeAccepte && m && m->Cause) {
    // A corrected value says what the import keeps of the cell.
    std::string consequence = Traduction::Traduire(m->Consequence);
    if (!ignore && champ.TexteValeur) {
      const std::string valeur = champ.TexteValeur();
      consequence = Format(Traduction::Traduire("WinImportFormatValeurGardee"),
                           valeur.empty() ? Traduction::Traduire("WinImportExportChampVide")
                                          : "« " + valeur + " »");
    }
    // A cell holds a single message, so the one about a replaced character is given only when the
    // field has none of its own to report.
    SignalerErreurChamp(consequence, Traduction::Traduire(m->Cause));
  } else if (fichier.CelluleAlteree())
    SignalerErreurChamp(Traduction::Traduire(ChampCorrige),
                        Traduction::Traduire("WinImportErreurCaractereRemplace"));
  // Inserted last, once the message is in the buffer. A message signalled after this would reach
  // the buffer alone, not the stored cell.
  EnregistrerCellule();
}

// In an import pass a column that is not imported serves only to ask for the interruption. In a
// check pass its text is stored all the same, flagged as not imported, so that the preview can
// show it.
void RoutineNonImportee(TZemFichierImport& fichier, std::int32_t colonne, bool& continuer,
                        const std::string& texte, const std::function<bool()>& interrompre) {
  if (!fichier.Lecture()) {
    if (interrompre && interrompre()) continuer = false;
    return;
  }
  PreparerCellule(texte, static_cast<std::uint32_t>(etat.Ligne),
                  static_cast<std::uint32_t>(colonne), true);
  EnregistrerCellule();
}

TProcedureColonneImport NonImportee(const std::function<bool()>& interrompre) {
  // The function is captured by value because the column keeps this procedure after the call that
  // defined it has returned.
  return [interrompre](TZemFichierImport& f, std::int32_t colonne, std::string&, std::int32_t,
                       std::int32_t, bool& continuer, std::string& texte, bool&) {
    RoutineNonImportee(f, colonne, continuer, texte, interrompre);
  };
}

// Rebuilds the reader's columns from the mapping of the kind. The number of columns is first
// brought between 0 and ColonnesImportMax, and the kind is told that same number, which
// ChampAUneColonne relies on.
void DefinirColonnes(TZemFichierImport& composant, TGenreImport& genre,
                     std::int32_t nombreColonnes, const std::function<bool()>& interrompre) {
  composant.ViderColonnes();
  nombreColonnes = std::clamp(nombreColonnes, 0, ColonnesImportMax);
  genre.FixerNombreColonnes(nombreColonnes);
  const std::uint8_t g = genre.Genre();
  const std::span<const std::int16_t> colonnes = WinImportExport::ColonnesDuGenre(g);
  // The fields live as long as the reader's columns do.
  auto champs = std::make_shared<std::vector<TChampImport>>(genre.Champs());
  for (std::int32_t c = 1; c <= nombreColonnes; ++c) {
    // The column leads to a field index, and the index to an identifier. An identifier of 0, or
    // one the kind has no field for, makes a column that is not imported, titled with its number.
    const int id = WinImportExport::IdChamp(g, WinImportExport::ChampDeLaColonne(colonnes, c));
    const auto it = std::find_if(champs->begin(), champs->end(),
                                 [&](const TChampImport& ch) { return id != 0 && ch.Id == id; });
    if (it == champs->end()) {
      composant.AjouterColonne(IntToStr(c), "", NonImportee(interrompre), 0, 7);
      continue;
    }
    const TChampImport* champ = &*it;
    composant.AjouterColonne(
        Traduction::Traduire(champ->Titre), "",
        [champs, champ, &genre, interrompre](TZemFichierImport& f, std::int32_t colonne,
                                             std::string&, std::int32_t, std::int32_t,
                                             bool& continuer, std::string& texte, bool&) {
          RoutineChamp(*champ, genre, f, colonne, continuer, texte, interrompre);
        },
        0, champ->Largeur);
  }
}

}  // namespace

// ---- TGenreImport

bool TGenreImport::Donne(int id) const {
  return std::find(donnes_.begin(), donnes_.end(), id) != donnes_.end();
}

// True only when the field's column lies among those the run defined: a field mapped to column 5
// is absent when there are 4 columns, even though the mapping names it.
bool TGenreImport::ChampAUneColonne(int id) const {
  const std::uint8_t g = Genre();
  const int c = WinImportExport::ColonneDuChamp(WinImportExport::ColonnesDuGenre(g),
                                                WinImportExport::IndexChamp(g, id));
  return c >= 1 && c <= nombreColonnes_;
}

std::string TexteDuNombre(std::int32_t v) { return IntToStr(v); }

// The date 0 stands for no date and gives an empty text rather than a formatted day.
std::string TexteDeLaDate(TDateTime v) {
  return v == 0 ? std::string() : FormatDateTime(Regional().FormatDateCourt, v);
}

// ---- The catalogue

int NombreDeChampsImport(std::uint8_t genre) {
  switch (genre) {
    case TdMatieres: return 2;
    case TdProfesseurs: return 33;
    case TdGroupes: return 4;
    case TdClasses: return 6;
    case TdSalles: return 4;
    case TdCours: return 16;
    case TdEleves: return 50;
    case TdMefs: return 16;
    default: return 0;
  }
}

// One field of the group is enough: the answer is true at the first one whose column lies between
// 1 and derniereColonne.
bool GroupeDeChampsMappe(std::uint8_t genre, std::span<const int> ids,
                         std::span<const std::int16_t> colonnes, int derniereColonne) {
  for (const int id : ids) {
    const int c =
        WinImportExport::ColonneDuChamp(colonnes, WinImportExport::IndexChamp(genre, id));
    if (c >= 1 && c <= derniereColonne) return true;
  }
  return false;
}

bool ChampObligatoire(std::uint8_t genre, int id, std::span<const std::int16_t> colonnes,
                      int derniereColonne, int nombre) {
  // The high bit of the kind is dropped before the comparison, so 0x80 added to a kind changes
  // nothing here.
  genre &= 0x7F;
  switch (genre) {
    case TdMatieres: return id == 3;
    case TdProfesseurs: return id == 6;
    case TdGroupes: return id == 45;
    case TdClasses: return id == 50;
    case TdSalles: return id == 57;
    case TdCours: return id == 113 || id == 114 || id == 116 || id == 117;
    case TdMefs: return id == 128;
    case TdEleves: {
      if (id == 62) return true;
      if (colonnes.empty()) return false;
      // A last column of 0 means that the caller does not know it, and the number of fields takes
      // its place as the limit.
      const int derniere = derniereColonne != 0 ? derniereColonne : nombre;
      // Every field of a guardian but its SMS consent (and, for the second
      // guardian, its other telephone).
      static constexpr int Responsable1[] = {86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97};
      static constexpr int Responsable2[] = {99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
      // These two fields become required as soon as one field of the same guardian is mapped,
      // themselves included. Mapping 90 alone makes 87 and 88 required; mapping 98, which is not
      // in the list, does not.
      if (id == 87 || id == 88) return GroupeDeChampsMappe(genre, Responsable1, colonnes, derniere);
      if (id == 100 || id == 101)
        return GroupeDeChampsMappe(genre, Responsable2, colonnes, derniere);
      return false;
    }
    default: return false;
  }
}

// choix is 0 for the long wording and 1 for the short one; another value gives an empty title.
// Since no required field has the identifier 0, the title of a column that is not imported never
// gets the star.
std::string TitreColonne(std::uint8_t genre, int id, int choix,
                         std::span<const std::int16_t> colonnes, int derniereColonne,
                         bool marque) {
  if (choix != 0 && choix != 1) return std::string();
  std::string texte = id == 0 ? Traduction::Traduire(choix == 0 ? "WinImportExportChampIgnore"
                                                                : "WinImportExportChampIgnoreC")
                              : WinImportExport::LibelleChamp(id, choix == 1);
  if (marque &&
      ChampObligatoire(genre, id, colonnes, derniereColonne, NombreDeChampsImport(genre & 0x7F)))
    texte.insert(0, "* ");
  return texte;
}

// The kind is used directly as an index, without dropping its high bit, so the order of the names
// must follow the numbers of the kinds. A number past the table gives an empty name.
std::string NomFichierImportParDefaut(std::uint8_t genre) {
  static constexpr const char* Noms[] = {"EXP_MAT", "EXP_PROF", "EXP_GRP",  "EXP_DIP",
                                         "EXP_SAL", "EXP_CRS",  "EXP_ELEV", "EXP_MEF"};
  return genre < std::size(Noms) ? Noms[genre] : "";
}

// ---- The row

TEtatLigne& Etat() { return etat; }
std::array<std::int32_t, NombreCompteurs>& Compteurs() { return compteurs; }
void Compter(TCompteur compteur) { ++compteurs[static_cast<std::size_t>(compteur)]; }
std::int32_t& ColonnesVues() { return colonnesVues; }
// Called at the end of a line, after the kind has dealt with it, so that FinDeLigne still sees the
// number of the line it is closing.
void LigneSuivante() { ++etat.Ligne; }

// ---- The cell store

void CreerErreursImport() {
  // The previous store goes first, with its texts and the remembered cursor, so a new check pass
  // starts without cells from the last one.
  DetruireErreursImport();
  Xi::Creer(erreurs, 0, sizeof(TCelluleStockee), 1);
  if (!erreurs) return;
  Xi::DefinirIndex(erreurs, IndexLigneColonne, 2, true);
  // The segments are described by the addresses of the buffer's own fields, which is why the index
  // can only be defined once the store has given its buffer. The line comes first, which lets
  // SignalerLigneIgnoree walk the cells of a line in one stretch.
  Xi::DefinirSegment(erreurs, IndexLigneColonne, 1, &erreurs->Ligne, sizeof erreurs->Ligne,
                     Comparai::ComparaisonCardinaux);
  Xi::DefinirSegment(erreurs, IndexLigneColonne, 2, &erreurs->Colonne, sizeof erreurs->Colonne,
                     Comparai::ComparaisonCardinaux);
}

void DetruireErreursImport() {
  // The remembered cursor is dropped before the store it moves in is destroyed.
  derniereLecture = TDerniereLecture{};
  // Swapping with a fresh string leaves the large buffer to the temporary, which frees it; a plain
  // assignment could keep the capacity. The single zero byte that remains is the empty text at 0.
  std::string(1, '\0').swap(textesCellules);
  if (!erreurs) return;
  Xi::Detruire(erreurs);
  erreurs = nullptr;
}

bool ExisteErreursImport() { return erreurs != nullptr; }

void PreparerCellule(std::string_view texte, std::uint32_t ligne, std::uint32_t colonne,
                     bool nonImportee) {
  if (!erreurs) return;
  // The buffer still holds the last cell handled. Without this clearing its error flag and its
  // message would pass to the new cell.
  std::memset(static_cast<void*>(erreurs), 0, sizeof(TCelluleStockee));
  erreurs->Ligne = ligne;
  erreurs->Colonne = colonne;
  erreurs->ColonneNonImportee = nonImportee;
  // The message is left as the zeros give it, empty.
  erreurs->Texte = AjouterTexteCellule(texte);
}

bool EnregistrerCellule() {
  if (!erreurs || !Xi::Inserer(erreurs)) return false;
  colonnesVues = std::max(colonnesVues, static_cast<std::int32_t>(erreurs->Colonne));
  return true;
}

// Changes only the cell in the buffer; the caller has to insert or modify it afterwards for the
// message to be kept. The text is the consequence, a line break, then the cause.
void SignalerErreurChamp(std::string_view consequence, std::string_view cause) {
  if (!erreurs) return;
  erreurs->EnErreur = true;
  std::string m(consequence);
  m.append("\r\n");
  m.append(cause);
  erreurs->Message = AjouterTexteCellule(m);
}

// Marks the cells of the line that are already stored, so it has to come after they were inserted.
// The message replaces the one a cell may have had, but its error flag is left as it was.
void SignalerLigneIgnoree(std::uint32_t ligne, std::string_view raison) {
  if (!erreurs) return;
  std::string m = Traduction::Traduire("WinImportErreurLigneIgnoree");
  m.append("\r\n");
  m.append(raison);
  // The text is added once and its position given to every cell of the line, rather than one copy
  // for each cell.
  const std::uint32_t message = AjouterTexteCellule(m);
  Xi::SauverPosition(erreurs);
  // The key is the line with column 0, below the real columns, which start at 1. The search
  // therefore stops on the first cell of the line, and the walk ends at the first cell of another
  // line.
  std::memset(static_cast<void*>(erreurs), 0, sizeof(TCelluleStockee));
  erreurs->Ligne = ligne;
  Xi::Chercher(erreurs, IndexLigneColonne);
  while (Xi::Statut > 0 && erreurs->Ligne == ligne) {
    erreurs->LigneIgnoree = true;
    erreurs->Message = message;
    Xi::Modifier(erreurs);
    Xi::Suivant(erreurs, IndexLigneColonne);
  }
  Xi::RestaurerPosition(erreurs);
}

void SignalerLigneTropLarge(std::uint32_t ligne, std::int32_t cellules) {
  if (!erreurs) return;
  Xi::SauverPosition(erreurs);
  std::memset(static_cast<void*>(erreurs), 0, sizeof(TCelluleStockee));
  erreurs->Ligne = ligne;
  // The warning goes on the last column the import reads. When that cell is not in the store,
  // nothing is changed.
  erreurs->Colonne = static_cast<std::uint32_t>(ColonnesImportMax);
  Xi::Chercher(erreurs, IndexLigneColonne);
  if (Xi::Statut == Xi::StatutTrouve) {
    SignalerErreurChamp(Traduction::Traduire("WinImportErreurCellulesEnTrop"),
                        Format(Traduction::Traduire("WinImportFormatLigneTropLarge"), cellules,
                               ColonnesImportMax));
    Xi::Modifier(erreurs);
  }
  Xi::RestaurerPosition(erreurs);
}

std::optional<TErreurCelluleImport> CelluleImport(std::uint32_t ligne, std::uint32_t colonne) {
  if (!erreurs) return std::nullopt;
  // The cell read where the index holds it, without making it current and
  // copying it into the buffer only to give the buffer back: a preview
  // reads every cell of every line.
  const auto dessous = [ligne, colonne](const Xi::TCurseurXi& c) {
    const auto* cellule = static_cast<const TCelluleStockee*>(c.Article());
    return cellule->Ligne < ligne || (cellule->Ligne == ligne && cellule->Colonne < colonne);
  };
  TDerniereLecture& d = derniereLecture;
  // The cells before the cursor are below the cell read last, so below a
  // cell that is not: the first one not below it is there or further on.
  bool suite = d.Stock == erreurs && d.Modification == Xi::Modification(erreurs) &&
                (d.Ligne < ligne || (d.Ligne == ligne && d.Colonne <= colonne));
  for (int pas = 0; suite && d.Curseur.Valide() && dessous(d.Curseur); ++pas) {
    if (pas == PasMaximum) suite = false;
    else d.Curseur.Suivant();
  }
  if (!suite) {
    // Only the two fields of the index are filled, as the search compares nothing else.
    TCelluleStockee cle;
    cle.Ligne = ligne;
    cle.Colonne = colonne;
    d.Curseur = Xi::TCurseurXi(erreurs, IndexLigneColonne);
    d.Curseur.Chercher(&cle);
  }
  // Remembered even when the cell does not exist: the cursor then stands on the first cell above
  // it, which is the right place to go on from.
  d.Stock = erreurs;
  d.Modification = Xi::Modification(erreurs);
  d.Ligne = ligne;
  d.Colonne = colonne;
  const TCelluleStockee* trouvee = nullptr;
  if (d.Curseur.Valide()) {
    const auto* cellule = static_cast<const TCelluleStockee*>(d.Curseur.Article());
    // The cursor gives the first cell not below the one asked, which may be another. Asking for
    // column 3 of a line that has two cells ends on the first cell of the next line, and the
    // answer is then none.
    if (cellule->Ligne == ligne && cellule->Colonne == colonne) trouvee = cellule;
  }
  // The store left as its position saved and given back leaves it: on its
  // current record again, the buffer holding it (the cursor never moved
  // it). The cell is made once, in the answer, zeros past its texts.
  Xi::AllerA(erreurs, Xi::NumeroCourant(erreurs));
  if (!trouvee) return std::nullopt;
  std::optional<TErreurCelluleImport> reponse(std::in_place);
  reponse->Ligne = trouvee->Ligne;
  reponse->Colonne = trouvee->Colonne;
  reponse->LigneIgnoree = trouvee->LigneIgnoree;
  reponse->EnErreur = trouvee->EnErreur;
  reponse->ColonneNonImportee = trouvee->ColonneNonImportee;
  reponse->Texte = TexteCellule(trouvee->Texte);
  reponse->Message = TexteCellule(trouvee->Message);
  return reponse;
}

std::uint32_t DerniereLigneStockee() {
  if (!erreurs) return 0;
  Xi::SauverPosition(erreurs);
  // The index is ordered by line first, so its last cell belongs to the highest line. An empty
  // store gives 0.
  const std::uint32_t r = Xi::Dernier(erreurs, IndexLigneColonne) ? erreurs->Ligne : 0;
  Xi::RestaurerPosition(erreurs);
  return r;
}

std::uint32_t NombreDeCellules() { return Xi::NombreArticles(erreurs); }

// ---- A run

void DefinirColonnesImport(TZemFichierImport& composant, TGenreImport& genre,
                           std::int32_t nombreColonnes) {
  // No interruption is given here; the column routines test the function before calling it, so an
  // empty one is accepted.
  DefinirColonnes(composant, genre, nombreColonnes, {});
}

std::uint8_t Importer(TZemFichierImport& composant, TGenreImport& genre, bool lecture,
                      std::int32_t limite, std::int32_t nombreColonnes,
                      const std::function<bool()>& interrompre,
                      const TProgressionImport& progression) {
  composant.DefinirLecture(lecture);
  // Only a check pass makes a new store. An import pass leaves the cells of the last check as they
  // are.
  if (lecture) CreerErreursImport();
  DefinirColonnes(composant, genre, nombreColonnes, interrompre);
  composant.SurDebutImport = [&genre, lecture](TZemFichierImport&, const TFluxImport&) {
    // The shared state is cleared before the kind's DebutImport runs, so what that method counts
    // or sets is kept for the run.
    compteurs.fill(0);
    etat = TEtatLigne{};
    colonnesVues = 0;
    WinBase::SauverPositionsBase();
    genre.DebutImport(lecture);
  };
  composant.SurDebutDeLigne = [&genre, lecture](TZemFichierImport&, const TFluxImport&) {
    etat.Ignoree = false;
    etat.Numero = etat.Ligne;
    etat.SousNumero = 0;
    etat.Pointe = false;
    genre.OublierDonnes();
    genre.DebutDeLigne(lecture);
  };
  composant.SurFinDeLigne = [&genre, lecture, &progression](TZemFichierImport& f,
                                                             const TFluxImport& flux) {
    // The width of the line is reported before FinDeLigne, while etat.Ligne still names this line
    // and its cells are stored.
    if (lecture && f.ChampsDerniereLigne() > ColonnesImportMax)
      SignalerLigneTropLarge(static_cast<std::uint32_t>(etat.Ligne), f.ChampsDerniereLigne());
    genre.FinDeLigne(lecture);
    LigneSuivante();
    if (progression) progression(flux.Position(), flux.Taille());
  };
  composant.SurFinImport = [&genre, lecture](TZemFichierImport&, const TFluxImport&) {
    // Only an import pass has something to complete. The positions are given back after it, so
    // that FinImport may move in the base's tables.
    if (!lecture) genre.FinImport();
    WinBase::RestaurerPositionsBase();
  };
  composant.SurColonneNonDefinie = [interrompre](TZemFichierImport& f, std::int32_t colonne,
                                                 bool&, std::string&) {
    // A line longer than the columns defined gets extra ones that are not imported, up to
    // ColonnesImportMax. Past that none is added, and SurFinDeLigne reports the line in a check
    // pass.
    if (colonne <= ColonnesImportMax)
      f.AjouterColonne(IntToStr(colonne), "", NonImportee(interrompre), 0, 7);
  };
  composant.SurErreurNombreDeColonnes = nullptr;
  if (lecture) {
    composant.Executer(limite);
    return composant.Statut();
  }
  // Whatever the import pass did is undone unless it ran to its end.
  const TCompteursBase avant;
  Xi::TJournal journal;
  const auto annuler = [&] {
    journal.Annuler();
    avant.Rendre();
    // The counts are cleared too, so that the message at the end does not announce records that
    // were undone.
    compteurs.fill(0);
  };
  try {
    composant.Executer(limite);
  } catch (...) {
    annuler();
    throw;
  }
  if (composant.Statut() != VclImportExport::StatutFait) annuler();
  return composant.Statut();
}

// The kind is an index in ClesMessageFin, whose order therefore matters: 2 gives the key for
// teachers and 11 the one for courses. 0 or a number outside the table gives an empty key.
std::string CleMessageFinImport(int genre) {
  return genre > 0 && static_cast<std::size_t>(genre) < std::size(ClesMessageFin)
             ? ClesMessageFin[genre]
             : std::string();
}

namespace {

// The lines of the pairs whose count is above 0, the last comma a full stop.
std::string Suite(std::span<const std::pair<std::int32_t, int>> paires) {
  // Pairs with a count of 0 leave no line. With 3 of kind 3, 0 of kind 5 and 2 of kind 17, the
  // result has two lines, "3 discipline(s)," and "2 salle(s).", each preceded by a line break.
  std::string suite;
  for (const auto& [nombre, genre] : paires)
    if (nombre > 0)
      suite += "\r\n" + Format(Traduction::Traduire(CleMessageFinImport(genre)), nombre);
  if (!suite.empty()) suite.back() = '.';
  return suite;
}

}  // namespace

namespace {

// A formation row ties its subject to its formation once: a relation of
// that pair already there, whatever its modality, makes none.
std::uint32_t CreerRelationMatiereMEF(std::uint32_t mef, std::uint32_t matiere) {
  const bool existe = WinRelationMatiereMEF::ParcourirRelationsMatiereMEFDuMEF(
      mef, [&] { return WinRelationMatiereMEF::MatiereRelationMatiereMEFCourante() == matiere; });
  // 0 is returned both when the pair is already tied and when the creation fails, so the caller
  // cannot tell one from the other.
  if (existe || !WinRelationMatiereMEF::CreerRelationMatiereMEF(0, matiere, mef, false)) return 0;
  return WinRelationMatiereMEF::Unite().NumeroCourant();
}

void DonnerValeursRelationMatiereMEF(std::uint32_t relation, const TValeursMatiereMEF& v) {
  namespace R = WinRelationMatiereMEF;
  if (!R::AllerALaRelationMatiereMEF(relation)) return;
  // A value of 0 means not given, here as in the tests below: the relation keeps what it had, so
  // this method cannot set a value back to 0.
  if (v.Ponderation != 0) R::ModifierPonderationRelationMatiereMEFCourante(v.Ponderation);
  if (v.Discipline != 0) R::ModifierDisciplineRelationMatiereMEFCourante(v.Discipline);
  const auto entier = [](std::int32_t n) { return static_cast<std::uint32_t>(n); };
  if (v.Effectif != 0) R::ModifierEffectifRelationMatiereMEFCourante(entier(v.Effectif));
  if (v.EffectifParGroupe != 0)
    R::ModifierEffectifParGroupeRelationMatiereMEFCourante(entier(v.EffectifParGroupe));
  if (v.DureeClasse != 0)
    R::ModifierDureeClasseEtablissementRelationMatiereMEFCourante(entier(v.DureeClasse));
  if (v.DureeDedoublee != 0)
    R::ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(entier(v.DureeDedoublee));
  if (v.ModaliteDElection != 0) R::ModifierModaliteDElectionRelationMatiereMEFCourante(v.ModaliteDElection);
}

}  // namespace

TMessageFinImport ConstruireMessageFinImport(std::span<const std::pair<std::int32_t, int>> paires,
                                             std::span<const std::pair<std::int32_t, int>> nonFait) {
  using Traduction::Traduire;
  TMessageFinImport m;
  // The first pair is the main count and the others form the list. The test for an empty span is
  // needed, as taking a part from 1 is not allowed on one.
  std::string suite = paires.empty() ? std::string() : Suite(paires.subspan(1));
  if (!suite.empty()) suite.insert(0, Traduire("FicImportSuiteMessageFin"));
  // With 12 of kind 2 and 3 of kind 3, the text says 12 teachers imported, then introduces the
  // list with its 3 disciplines. With 0 of kind 2, the general sentence about modified data
  // replaces the first part, since something was still created.
  if (!paires.empty() && paires.front().first != 0) {
    m.Texte = Format(Traduire(CleMessageFinImport(paires.front().second)), paires.front().first) +
              (suite.empty() ? "" : "\r\n" + suite);
    m.Actualiser = true;
  } else if (!suite.empty()) {
    m.Texte = Traduire("FicImportDesDonneesModifiees") + "\r\n" + suite;
    m.Actualiser = true;
  } else {
    m.Texte = Traduire("FicImportAucuneDonnee");
  }
  const std::string manque = Suite(nonFait);
  // Added whichever sentence came before, so an import that brought nothing in still tells what it
  // could not do.
  if (!manque.empty()) m.Texte += "\r\n\r\n" + Traduire("FicImportMessageFinNonFait") + manque;
  return m;
}

void Initialiser() {
  Crochets::Declarer("WinImpor::Services", "zem_exchange_text", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, ActualiserListeRessource),
                      ZEM_CROCHET(TServices, TrierListe, "WinTri"),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, CreerRelationMatiereMEF),
                      ZEM_CROCHET_PAR_DEFAUT(TServices, DonnerValeursRelationMatiereMEF),
                      ZEM_CROCHET(TServices, ActiverGestionEleves, "WinAffEleve")});
  Traduction::AjouterTextes(TextesImpor);
  Traduction::AjouterTextes(TextesMessageFin);
  AjouterTextesDesLignes();
  // Empties the whole table before giving the two services this unit provides. The functions
  // installed from elsewhere must therefore be set after this call, or they are lost.
  Services = {};
  Services.CreerRelationMatiereMEF = &CreerRelationMatiereMEF;
  Services.DonnerValeursRelationMatiereMEF = &DonnerValeursRelationMatiereMEF;
  etat = TEtatLigne{};
  compteurs.fill(0);
  colonnesVues = 0;
  erreurs = nullptr;
  derniereLecture = TDerniereLecture{};
}

void Finaliser() {
  DetruireErreursImport();
  Services = {};
}

}  // namespace zem::WinImpor
