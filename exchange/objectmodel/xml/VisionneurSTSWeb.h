#pragma once
// The viewer of an exchange XML file: the user picks the document (and, for
// a document that is not an STS-Web import file, may associate an import
// file with it); the document is turned by two style sheets into a menu page
// and a data page, written into the user's cache folder, and the menu page
// is opened through the desktop's URL opener.
//
// The style sheets are files of the program's data folder ("xslt"), written
// there from the program's own copies when missing. The transformation may
// read local files (the associated file, through its parameter
// "nomDocumentImportAssocie") but never the network, and never writes a file
// or makes a folder. The pages hold the bytes the transformation produced,
// in the encoding its style sheet declares.

#include <functional>
#include <string>

#include "store/ErreurStatut.h"

namespace zem {

class TVisionneurSTSWeb {
 public:
  // The dialog, then the pages and the browser; a cancelled dialog answers
  // its status, an empty document none.
  PErreurStatut Visionner();
  // The dialog (through the screens' hook); true when the user chose to view.
  bool ChoisirDocuments();
  // Whether the file's document element is "STS_ZEM"; a file that cannot be
  // loaded is none, with a status.
  static bool EstFichierImport(const std::string& fichier, PErreurStatut& statut);
  // Writes the data page, then the menu page, and opens the menu page.
  PErreurStatut Afficher(const std::string& document);
  // The document transformed by the style sheet: the bytes produced.
  void Transformer(const std::string& document, const std::string& feuille, std::string& html,
                   PErreurStatut& statut);
  // Opens the page through the desktop's URL opener, given its file URL.
  PErreurStatut OuvrirNavigateur(const std::string& fichierHTML);

  std::string FichierAssocie;
  std::string Document;
  bool EstImport = false;
};

namespace VisionneurSTSWeb {

// What the screens give the viewer.
struct TServices {
  // Runs the viewer's dialog: sets Document, EstImport and FichierAssocie
  // and answers true when the user chose to view. None: cancelled.
  std::function<bool(TVisionneurSTSWeb& visionneur)> ChoisirDocuments;
  // Opens a URL with the desktop's opener; false when it could not. None:
  // nothing opens it.
  std::function<bool(const std::string& url)> OuvrirURL;
};
inline TServices Services;

// The folder of the style sheets (the program's data folder's "xslt"), the
// four style sheets written there when missing; ends without a separator.
std::string DossierFeuilles();
// The folder of the pages, in the user's cache folder (made when missing).
std::string DossierPages();
// The file URL of a local path ("file://" and the path's UTF-8, escaped).
std::string UrlFichier(const std::string& chemin);

// Texts of the unit's translation keys.
std::string TexteDialogueAnnule();  // "VisionneurSTSWebDialogueAnnule"

// The main menu's command: the viewer run, what went wrong shown.
void Visualiser();

void Initialiser();
void Finaliser();

}  // namespace VisionneurSTSWeb
}  // namespace zem
