// Keeps the widget library non-empty while it has no other translation unit.
namespace KvGui {
int placeholder = 0;
}
